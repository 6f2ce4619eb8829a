/*
 * Recordset is a move-only handle over a RecordsetImpl. Every call goes through impl(), which
 * checks the handle, the recordset and its connection before forwarding to the virtual
 * implementation. Field access returns a FieldRef that holds the impl pointer and a column
 * position, so reading or assigning it goes back through field and setField at that moment.
 */
#include "Database.h"
#include "RecordsetImpl.h"

namespace qv::db {

void RecordsetImpl::checkUsable() const
{
    if (closed)
        throw DbError(QStringLiteral("Le recordset est fermé"));
    if (!conn->isOpen())
        throw DbError(QStringLiteral("La base de données est fermée"));
}

void RecordsetImpl::unsupported(const char* what)
{
    throw DbError(QStringLiteral("Opération non prise en charge par ce recordset : %1").arg(QString::fromUtf8(what)));
}

void RecordsetImpl::noCurrentRow() { throw DbError(QStringLiteral("Aucun enregistrement en cours")); }

// The value is read when this is called, not when the FieldRef is made, so a FieldRef kept across
// MoveNext reads the new current row.
Value FieldRef::value() const { return rs_->field(position_); }

FieldRef& FieldRef::operator=(const Value& v)
{
    rs_->setField(position_, v);
    return *this;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}

// A default-constructed or moved-from handle raises the same message as a closed recordset, so
// callers see one error for every unusable handle.
RecordsetImpl& Recordset::impl() const
{
    if (!impl_)
        throw DbError(QStringLiteral("Le recordset est fermé"));
    impl_->checkUsable();
    return *impl_;
}

void Recordset::Index(const QString& name) { impl().index(name); }
void Recordset::Seek(const QString& op, std::initializer_list<Value> keys)
{
    impl().seek(op, std::vector<Value>(keys));
}
void Recordset::Seek(const QString& op, const std::vector<Value>& keys) { impl().seek(op, keys); }
bool Recordset::NoMatch() const { return impl().noMatch(); }
bool Recordset::EOF() const { return impl().eof(); }
void Recordset::MoveFirst() { impl().moveFirst(); }
void Recordset::MoveNext() { impl().moveNext(); }
int Recordset::RecordCount() { return impl().recordCount(); }

FieldRef Recordset::operator[](const QString& name)
{
    // fieldIndex gives -1 for an unknown name, and that -1 becomes a DbError here that names the
    // field.
    const int position = impl().fieldIndex(name);
    if (position < 0)
        throw DbError(QStringLiteral("Champ inconnu : %1").arg(name));
    // The FieldRef keeps a raw pointer to the impl, so it must not outlive whichever Recordset
    // owns that impl.
    return FieldRef(impl_.get(), position);
}

FieldRef Recordset::operator[](int position)
{
    // impl() runs first, so a closed recordset raises its closed error before any range check.
    if (position < 0 || position >= impl().fieldCount())
        throw DbError(QStringLiteral("Champ inconnu : position %1").arg(position));
    return FieldRef(impl_.get(), position);
}

int Recordset::FieldCount() const { return impl().fieldCount(); }
QString Recordset::FieldName(int position) const { return impl().fieldName(position); }
void Recordset::AddNew() { impl().addNew(); }
void Recordset::Edit() { impl().edit(); }
void Recordset::Update() { impl().update(); }
void Recordset::CancelUpdate() { impl().cancelUpdate(); }
void Recordset::Delete() { impl().deleteRow(); }

// Close only sets the flag and keeps the impl alive, so FieldRefs still in use do not dangle and
// raise the closed error instead. On an empty handle Close does nothing.
void Recordset::Close()
{
    if (impl_)
        impl_->closed = true;
}

// Unlike impl(), this never throws; it answers false in all three unusable states.
bool Recordset::isOpen() const { return impl_ && !impl_->closed && impl_->conn->isOpen(); }

}  // namespace qv::db
