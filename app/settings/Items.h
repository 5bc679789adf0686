#pragma once

/// The number lines that pelmik.cfg and plot.cfg are made of.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include "geodesy/Declare/LineBuffer.h"

namespace pelmik {

/// A number between its sign (a blank for plus) and a closing blank: " 38 ", "-6.43 ", " .9996 ".
std::string itemText(double value);
std::string itemText(float value);
std::string itemText(int value);

/// The items side by side, each at the start of a print zone of 14 columns.
std::string inPrintZones(std::initializer_list<std::string> items);

template <typename... Numbers>
std::string itemLine(Numbers... values) {
    return inPrintZones({itemText(values)...});
}

/// Takes a settings file apart. Its end, or an item that is no number, ends the reading.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : input_(text) {}

    /// Moves to the next line, leaving what remains of the present one unread.
    LineBuffer& nextLine();

    /// Reads the next numbers, however they are spread over the lines.
    template <typename... Numbers>
    void read(Numbers&... values) {
        (assign(values, nextNumber()), ...);
    }

private:
    double nextNumber();
    static void assign(double& field, double value);
    static void assign(float& field, double value);
    static void assign(int& field, double value);

    LineBuffer input_;
    std::size_t nextField_ = 0; ///< 0 while the present line is not being read as numbers.
};

/// Lets `readItems` read the file. False if that ends early or the file cannot be read.
bool readSettingsFile(const std::string& path, const std::function<void(ItemReader&)>& readItems);

} // namespace pelmik
