/*
 * Turns numbers into the spaced items of a settings line and takes such lines apart again. For
 * reading, readSettingsFile hands an ItemReader to its callback and turns a thrown FileError or
 * MalformedSettings into false. Fields assigned before the failure keep what was read, so a caller
 * that gets false may hold a half-filled record.
 */
#include "app/settings/Items.h"

#include <optional>

#include "geodesy/genSub/Numbers.h"
#include "geodesy/genSub/Text.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

constexpr std::size_t kZoneWidth = 14;
constexpr std::size_t kMaxItemsOnALine = 100;

struct MalformedSettings {};

std::string asItem(std::string_view number) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative ? 1 : 0);
    // Drops the zero before a decimal point: "-0.9996" becomes "-.9996 ", while a plain "0" stays
    // and becomes " 0 ".
    number.remove_prefix(number.starts_with("0.") ? 1 : 0);
    return concat(negative ? "-" : " ", number, " ");
}

} // namespace

std::string itemText(double value) {
    return asItem(generalText(value));
}

std::string itemText(float value) {
    return asItem(generalText(value));
}

std::string itemText(int value) {
    return asItem(std::to_string(value));
}

std::string inPrintZones(std::initializer_list<std::string> items) {
    std::string line;
    for (const std::string& item : items) {
        // Rounds the length up to a multiple of 14: 5 characters grow to 14 and 15 to 28, while 0
        // and 14 stay as they are.
        line.resize((line.size() + kZoneWidth - 1) / kZoneWidth * kZoneWidth, ' ');
        line += item;
    }
    return line;
}

LineBuffer& ItemReader::nextLine() {
    if (!input_.readLine())
        throw MalformedSettings();
    nextField_ = 0;
    return input_;
}

double ItemReader::nextNumber() {
    // A loop, so that lines without a first field are passed over; at the end of the input
    // nextLine throws.
    while (input_.FldStr(nextField_).empty()) {
        nextLine().SplitFields(kMaxItemsOnALine);
        nextField_ = 1;
    }
    const std::optional<double> value = strictNumber(input_.FldStr(nextField_++));
    if (!value)
        throw MalformedSettings();
    return *value;
}

void ItemReader::assign(double& field, double value) {
    field = value;
}

void ItemReader::assign(float& field, double value) {
    field = toSingle(value);
}

void ItemReader::assign(int& field, double value) {
    field = toInt16(value);
}

bool readSettingsFile(const std::string& path, const std::function<void(ItemReader&)>& readItems) {
    try {
        const std::string text = readTextFile(path);
        ItemReader items(text);
        readItems(items);
        return true;
    } catch (const FileError&) {
        return false;
    } catch (const MalformedSettings&) {
        return false;
    }
}

} // namespace pelmik
