#pragma once
// The French order of texts, shared by the database's text comparison and the grids' sorts,
// so that a list sorted by either reads the same.

class QCollator;

namespace qv::vb {

const QCollator& frenchCollator(bool caseSensitive);

}  // namespace qv::vb
