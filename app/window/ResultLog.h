#pragma once

#include <string>

#include "app/window/Handlers.h"
#include "app/window/Viewer.h"
#include "ui_frmPelmik.h"
#include "ui_frmeOne.h"

namespace pelmik {

/// Pelmik.out, where the user collects results. An entry records what the panel's boxes show;
/// nothing is computed again.
class ResultLog {
public:
    ResultLog(const Ui::frmPelmik& menus, const Ui::frmeOne& panel, Viewer& viewer,
              std::string file);

private:
    void mnuPrintBrief_Click();
    void mnuPrintDetail_Click();
    void mnuPrintClear_Click();

    std::string parameterSection() const;
    std::string resultBlock() const;
    void changeFile(const Handler& change);

    const Ui::frmeOne& ui_;
    Viewer& viewer_;
    std::string file_;
};

} // namespace pelmik
