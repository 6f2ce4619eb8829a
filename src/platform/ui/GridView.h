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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FlexGrid* grid_;
    bool syncing_ = false;
};

}  // namespace qv::ui
