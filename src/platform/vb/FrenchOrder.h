#pragma once
// The French order of texts, shared by the database's text comparison and the grids' sorts,
// so that a list sorted by either reads the same.

#include <QCollatorSortKey>
#include <QString>
#include <QStringView>

class QCollator;

namespace qv::vb {

const QCollator& frenchCollator(bool caseSensitive);

// The database's order of texts: French, letter case ignored; texts the collator finds equal
// are then ordered by their case folding, so that "equal" means exactly "equal but for letter
// case". Negative, 0 or positive.
int compareFrenchNoCase(QStringView a, QStringView b);

// A text's place in that same order, worked out once: sorting thousands of texts by their keys
// costs a fraction of comparing each pair through the collator.
class FrenchNoCaseKey {
public:
    explicit FrenchNoCaseKey(const QString& text);
    int compare(const FrenchNoCaseKey& other) const;

private:
    QCollatorSortKey key_;
    QString text_;
};

}  // namespace qv::vb
