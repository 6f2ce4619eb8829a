// Fonts and QPrinter need a QGuiApplication; one lives for the whole test binary.
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "qv_print_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GuiApplication);
}  // namespace
