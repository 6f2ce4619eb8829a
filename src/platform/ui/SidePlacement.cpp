#include "platform/ui/SidePlacement.h"

#include <algorithm>

namespace qv::ui {

namespace {

// Pixels between two frames that do not meet; 0 when they touch or overlap.
int gap(const QRect& a, const QRect& b)
{
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return across + down;
}

bool covers(const QRect& frame, const QRect& owner, const std::vector<QRect>& taken)
{
    return frame.intersects(owner)
           || std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return frame.intersects(t); });
}

// The places tried, nearest first: the columns right and left of the owner, level with its top,
// its bottom or the edge of a frame taken there; then the rows below and above it, level with
// its left or right edge.
std::vector<QRect> candidates(const QRect& owner, const QSize& size, const std::vector<QRect>& taken,
                              const QRect& screen)
{
    std::vector<int> tops{owner.top(), owner.bottom() + 1 - size.height(), screen.top()};
    std::vector<int> lefts{owner.left(), owner.right() + 1 - size.width(), screen.left()};
    for (const QRect& t : taken) {
        tops.push_back(t.bottom() + 1);
        tops.push_back(t.top() - size.height());
        lefts.push_back(t.right() + 1);
        lefts.push_back(t.left() - size.width());
    }
    std::vector<QRect> places;
    for (const int x : {owner.right() + 1, owner.left() - size.width()})
        for (const int y : tops)
            places.emplace_back(QPoint(x, y), size);
    for (const int y : {owner.bottom() + 1, owner.top() - size.height()})
        for (const int x : lefts)
            places.emplace_back(QPoint(x, y), size);
    return places;
}

// The frame cut at the screen's bottom and at the first frame below its top; empty when a
// frame covers its top line.
QRect shortened(QRect frame, const QRect& owner, const std::vector<QRect>& taken, const QRect& screen)
{
    int bottom = screen.bottom();
    std::vector<QRect> obstacles = taken;
    obstacles.push_back(owner);
    for (const QRect& o : obstacles) {
        const bool across = o.left() <= frame.right() && o.right() >= frame.left();
        if (!across || o.bottom() < frame.top())
            continue;
        if (o.top() <= frame.top())
            return {};
        bottom = std::min(bottom, o.top() - 1);
    }
    frame.setBottom(std::min(frame.bottom(), bottom));
    return frame;
}

}  // namespace

QPoint keptOnScreen(const QRect& frame, const QRect& screen)
{
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

QRect placedBeside(const QRect& owner, const QSize& size, const std::vector<QRect>& taken, const QRect& screen,
                   int shortest)
{
    const std::vector<QRect> places = candidates(owner, size, taken, screen);
    const QRect* best = nullptr;
    for (const QRect& place : places)
        if (screen.contains(place) && !covers(place, owner, taken) && (!best || gap(place, owner) < gap(*best, owner)))
            best = &place;
    if (best)
        return *best;

    QRect tallest;
    for (const QRect& place : places) {
        if (!screen.contains(QRect(place.topLeft(), QSize(place.width(), 1))) || gap(place, owner) > 0)
            continue;
        const QRect cut = shortened(place, owner, taken, screen);
        if (cut.height() >= shortest && cut.height() > tallest.height())
            tallest = cut;
    }
    if (!tallest.isEmpty())
        return tallest;
    const QRect right(QPoint(owner.right() + 1, owner.top()), size);
    return {keptOnScreen(right, screen), size};
}

}  // namespace qv::ui
