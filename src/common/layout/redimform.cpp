/*
 * Lays out a window's controls in proportion to its inner size. The first layout of each window
 * and of its placed controls is recorded in run-wide vectors. Each later call scales that recorded
 * geometry by the whole-percent ratio of the current inner size to the recorded one. A guard
 * object holds a flag that makes any nested call return at once. A window is recorded only when
 * its first placed control is laid out, and controls absent at that moment are never recorded and
 * never moved.
 */
#include "common/layout/redimform.h"

#include "platform/ui/Constants.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/vb/Numbers.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace qv::common {
namespace {

// This offset is added back to a negative left to record a parked control's real left, and it is
// subtracted again to keep the control parked.
constexpr std::int32_t parkingOffset = 75000;
// A window whose top is at or below this value is taken as not placed yet and is skipped.
constexpr double notLaidOutFromTop = 30000;  // twips

// The first layout of a window or of a control, in whole units.
struct posobjet {
    QString Name;
    int Index = -1;
    QString FormName;
    std::int32_t Top = 0, Left = 0, Height = 0, Width = 0;
    // These two fields are filled only in window records; they are the denominators of the ratios.
    std::int32_t ScaleHeight = 0, ScaleWidth = 0;
};

struct LayoutRecords {
    std::vector<posobjet> formes;
    std::vector<posobjet> objets;
    // The flag is true while redimform runs, on any window.
    bool enredim = false;
};

LayoutRecords& records()
{
    static LayoutRecords shared;
    return shared;
}

// A value that does not round into 32 bits is recorded as 0, as the other failures are.
std::int32_t whole(double value)
{
    try {
        return vb::CLng(value);
    } catch (const std::exception&) {
        return 0;
    }
}

// For example, a parked control at left -74000 is recorded at 1000.
double posreelle(double value) { return value < 0 ? value + parkingOffset : value; }

int chercheform(const ui::Form& window)
{
    const auto& formes = records().formes;
    for (std::size_t i = 0; i < formes.size(); ++i)
        if (formes[i].Name == window.Name())
            return static_cast<int>(i);
    return -1;
}

int chercheobjet(const ui::Control& control, const QString& formName)
{
    const auto& objets = records().objets;
    for (std::size_t i = 0; i < objets.size(); ++i) {
        const posobjet& o = objets[i];
        // A control without an index matches the first record of that name, whatever the record's
        // index; an indexed control also needs the same index.
        if (o.FormName == formName && o.Name == control.Name() && (control.Index() < 0 || o.Index == control.Index()))
            return static_cast<int>(i);
    }
    return -1;
}

int memoobjet(const ui::Control& control, const QString& formName)
{
    posobjet o;
    o.Name = control.Name();
    o.Index = control.Index();
    o.FormName = formName;
    o.Top = whole(control.Top());
    o.Left = whole(posreelle(control.Left()));
    o.Height = whole(control.Height());
    o.Width = whole(control.Width());
    records().objets.push_back(o);
    return static_cast<int>(records().objets.size()) - 1;
}

int memoform(const ui::Form& window)
{
    posobjet f;
    f.Name = window.Name();
    f.Top = whole(window.Top());
    f.Left = whole(window.Left());
    f.Height = whole(window.Height());
    f.Width = whole(window.Width());
    f.ScaleHeight = whole(window.ScaleHeight());
    f.ScaleWidth = whole(window.ScaleWidth());
    records().formes.push_back(f);
    const int index = static_cast<int>(records().formes.size()) - 1;
    // Controls that chercheobjet already finds are not recorded a second time.
    for (const ui::Control* control : window.Controls())
        if (control->HasPlace() && chercheobjet(*control, window.Name()) < 0)
            memoobjet(*control, window.Name());
    return index;
}

const posobjet& windowRecord(const ui::Form& window)
{
    int index = chercheform(window);
    // The first lookup of a window records it, so at that moment the ratio is 100 and the controls
    // keep their design places.
    if (index < 0)
        index = memoform(window);
    return records().formes[static_cast<std::size_t>(index)];
}

// Whole percents of the first layout's inner size; none when that size was 0.
std::optional<std::int64_t> ratio(double current, std::int32_t recorded)
{
    if (recorded == 0)
        return std::nullopt;
    // Integer division truncates: an inner width of 6001 against a recorded 4000 gives 600100 /
    // 4000 = 150.
    return static_cast<std::int64_t>(whole(current * 100)) / recorded;
}

std::optional<std::int64_t> ratiohauteur(const ui::Form& window)
{
    const std::int32_t recorded = windowRecord(window).ScaleHeight;
    return ratio(window.ScaleHeight(), recorded);
}

std::optional<std::int64_t> ratiolargeur(const ui::Form& window)
{
    const std::int32_t recorded = windowRecord(window).ScaleWidth;
    return ratio(window.ScaleWidth(), recorded);
}

template <class Step>
void ignoringErrors(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

void replaceobjet(ui::Control& control, const ui::Form& window)
{
    const auto rh = ratiohauteur(window);
    const auto rl = ratiolargeur(window);
    const int i = chercheobjet(control, window.Name());
    // An unrecorded control, or a window whose recorded inner size was 0, keeps its present place.
    if (i < 0 || !rh || !rl)
        return;
    const posobjet o = records().objets[static_cast<std::size_t>(i)];

    // With a ratio of 150, a recorded left of 1000 and a width of 400 become 1500 and 600. A
    // control that is currently parked gets 1500 - 75000 = -73500.
    std::int64_t L = *rl * o.Left / 100;
    if (control.Left() < 0)
        L -= parkingOffset;
    const std::int64_t T = *rh * o.Top / 100;
    const std::int64_t W = *rl * o.Width / 100;
    const std::int64_t H = *rh * o.Height / 100;

    // Three moves, so that a control refusing a height still takes its place and width.
    const double l = static_cast<double>(L), t = static_cast<double>(T);
    ignoringErrors([&] { control.Move(l, t, static_cast<double>(W), static_cast<double>(H)); });
    ignoringErrors([&] { control.Move(l, t, static_cast<double>(W)); });
    ignoringErrors([&] { control.Move(l, t); });
}

class LayoutRunning {
public:
    // The destructor clears the flag on every exit, including an exception, so one failed layout
    // does not block later ones.
    LayoutRunning() { records().enredim = true; }
    ~LayoutRunning() { records().enredim = false; }
    LayoutRunning(const LayoutRunning&) = delete;
    LayoutRunning& operator=(const LayoutRunning&) = delete;
};

}  // namespace

void redimform(ui::Form& window)
{
    if (records().enredim)
        return;  // a layout of some window is running
    LayoutRunning running;
    // The guard is already set at this point, so the flag is also cleared on this early return.
    if (window.Top() >= notLaidOutFromTop || window.WindowState() == ui::vbMinimized)
        return;

    const bool wasVisible = window.Visible();
    for (ui::Control* control : window.Controls())
        if (control->HasPlace())
            ignoringErrors([&] { replaceobjet(*control, window); });
    // If the moves have changed the window's visibility, it is put back to what it was.
    if (window.Visible() != wasVisible)
        window.Visible(wasVisible);
}

void forgetLayoutRecords()
{
    // The enredim flag is left as it is.
    records().formes.clear();
    records().objets.clear();
}

}  // namespace qv::common
