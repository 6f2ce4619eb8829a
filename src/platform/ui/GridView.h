#pragma once
// Internal: paints a FlexGrid and carries its scroll bars.

#include <QAbstractScrollArea>

namespace qv::ui {

class FlexGrid;

class GridView final : public QAbstractScrollArea {
public:
    GridView(FlexGrid* grid, QWidget* parent);
    void detach() { grid_ = nullptr; }
    void syncScrollBars();
    // The scroll bars follow on the next turn of the event loop, or at the next paint when
    // that comes first: a fill of thousands of rows sets them once.
    void syncScrollBarsLater();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FlexGrid* grid_;
    bool syncing_ = false;
    bool syncQueued_ = false;
};

}  // namespace qv::ui
