#pragma once

#include <functional>
#include <memory>

#include "plotter/Surface.h"

class QPrinter;

namespace pelmik {

/// The printer that texts and plots go to: the system's default until the user chooses one.
class Printer {
public:
    Printer();
    ~Printer();

    /// Shows the system's print dialog, set to what is in force. Cancelling it changes nothing.
    void choose();

    /// Prints on `device` from now on.
    void use(std::unique_ptr<QPrinter> device);

    /// Lets `draw` fill the pages of one job, in true millimetres from the corner of the printable
    /// area, with pixels of 1/300 inch. If nothing is drawn, nothing is printed, and a PDF file is
    /// replaced only if the user agrees. Throws std::runtime_error, fit to show to the user, if
    /// there is no printer or it does not take the job.
    void print(const std::function<void(Surface&)>& draw);

private:
    std::unique_ptr<QPrinter> chosen_;
};

} // namespace pelmik
