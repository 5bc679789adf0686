/*
 * Moves parameters between the text boxes and options of the panel and the fields of CfgRec. Lists
 * of bindings pair each box with a field, so the same few loops fill, lock and read any group of
 * boxes. Choosing a preset option or a built-in set writes its values into the boxes and locks the
 * group it defines; the user's own choice unlocks it. Conversions read the boxes afresh through
 * datumShift, tmSet and utmSet, while Cfg receives them only in SaveCfg, apart from CorrFlag,
 * which its options set at once.
 */
#include "app/window/ParameterPanel.h"

#include <tuple>

#include "app/batch/Zones.h"
#include "app/window/Handlers.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

/// The entries of cmb7Para.
enum ParameterSet { kTyped, kRules2002, kRules2001, kThreeShifts };

CfgRec builtInSet(int entry) {
    if (entry == kRules2002)
        return CfgRec::standard();
    CfgRec rec;
    // These sets give the three shifts only. The rotations and the scale keep the values that a
    // new CfgRec starts with.
    std::tie(rec.dX, rec.dY, rec.dZ) = entry == kRules2001 ? std::tuple(146.44, -507.89, -681.46)
                                                           : std::tuple(144.778, -503.702, -684.67);
    return rec;
}

bool checkEllipsoid(const QLineEdit* axis, const QLineEdit* flattening) {
    const bool usable = v(axis) != 0 && v(flattening) != 0;
    if (!usable)
        showMessage("타원체의 장반경과 편평도는 0일 수 없습니다. 수정후 다시 하십시오");
    return usable;
}

/// A code that names no option means the user's own origin, the last one.
void chooseZone(const QButtonGroup& zones, int zone) {
    (zone > 0 && zones.button(zone) ? zones.button(zone) : zones.buttons().back())
        ->setChecked(true);
}

} // namespace

ParameterPanel::ParameterPanel(const Ui::frmeOne& ui, Workspace& workspace)
    : ui_(ui), workspace_(workspace) {
    // The ids are counted up from the first code, so the options must be listed in the order of
    // the codes, without a gap. The user's own origin must stay last, because chooseZone falls
    // back on the last button.
    int zone = kWest;
    for (auto* option :
         {ui.optWest, ui.optCenter, ui.optEast, ui.optEastSea, ui.optJeju, ui.optUser}) {
        onChosen(option, [this, zone] { tmOriginChosen(zone); });
        tmZones_.addButton(option, zone++);
    }
    zone = kUtm123;
    for (auto* option : {ui.optUTM3, ui.optUTM9, ui.optUUser}) {
        onChosen(option, [this, zone] { utmOriginChosen(zone); });
        utmZones_.addButton(option, zone++);
    }
    onChosen(ui.OptCorr, [this] { workspace_.settings.Cfg.CorrFlag = 1; });
    onChosen(ui.OptNoCorr, [this] { workspace_.settings.Cfg.CorrFlag = 0; });
    // Typed text would be completed to an entry, and that set would replace the user's own.
    ui.cmb7Para->lineEdit()->setReadOnly(true);
    QObject::connect(ui.cmb7Para, &QComboBox::currentIndexChanged,
                     [this](int entry) { cmb7Para_Click(entry); });

    // Every box and every option of these three frames is a parameter.
    const auto markChanged = [this] { workspace_.paramChanged = true; };
    for (const Bindings* group : allGroups_) {
        for (const Binding& binding : *group)
            QObject::connect(binding.box, &QLineEdit::textChanged, markChanged);
    }
    for (const QGroupBox* frame : {ui.Frame4, ui.Frame5, ui.Frame14}) {
        for (auto* option : frame->findChildren<QRadioButton*>())
            onChosen(option, markChanged);
    }
    // Called after the connections are made, because checking an option here has to run its
    // handler, which fills the origin boxes and locks or unlocks them.
    FillDefault();
}

void ParameterPanel::FillDefault() {
    const CfgRec& Cfg = workspace_.settings.Cfg;
    for (const Bindings* group : allGroups_)
        show(*group, Cfg);
    (Cfg.Method == kMolodensky ? ui_.optMolod : ui_.optBursa)->setChecked(true);
    (Cfg.CorrFlag == 1 ? ui_.OptCorr : ui_.OptNoCorr)->setChecked(true);
    (Cfg.AddFlag == 1 ? ui_.optAdd : ui_.optNotAdd)->setChecked(true);
    // Last, because a preset writes its own values over those just shown.
    chooseZone(tmZones_, Cfg.Zone);
    chooseZone(utmZones_, Cfg.UZone);
}

void ParameterPanel::SaveCfg() {
    CfgRec& Cfg = workspace_.settings.Cfg;
    readOptions(Cfg);
    // Locked boxes are saved too, so the numbers of a chosen preset end up in Cfg beside its code.
    for (const Bindings* group : allGroups_) {
        for (const auto& [box, field] : *group)
            Cfg.*field = lenientNumber(textOf(box)).value_or(Cfg.*field);
    }
}

DatumShift ParameterPanel::datumShift() const {
    return DatumShift(read({&sevenParameters_, &firstCorrection_, &userEllipsoid_}));
}

ProjectionSet ParameterPanel::tmSet() const {
    return read({&userEllipsoid_, &tmOrigin_}).tmSet();
}

ProjectionSet ParameterPanel::utmSet() const {
    return read({&utmEllipsoid_, &utmOrigin_}).utmSet();
}

bool ParameterPanel::checkUserEllipsoid() const {
    return checkEllipsoid(ui_.txta, ui_.txtf);
}

bool ParameterPanel::checkUtmEllipsoid() const {
    return checkEllipsoid(ui_.txtUa, ui_.txtUf);
}

// chkZone is told the present choice as well as the longitude. If it answers with the option
// already checked, nothing is toggled, tmOriginChosen does not run, and the boxes keep what was
// typed into them.
void ParameterPanel::chooseTmOrigin(double lon) {
    chooseZone(tmZones_, chkZone(lon, {tmZones_.checkedId()}).zone);
}

void ParameterPanel::chooseUtmOrigin(double lon) {
    // On the border itself either meridian serves, so the user's choice stands.
    if (lon != 126)
        chooseZone(utmZones_, chkUZone(lon, {utmZones_.checkedId()}).zone);
}

void ParameterPanel::cmb7Para_Click(int entry) {
    // The combo box reports -1 when it has no current entry.
    if (entry < kTyped)
        return;
    // Without rotations and scale, as in the other two sets, the models agree.
    if (entry == kRules2002)
        ui_.optBursa->setChecked(true);
    // Going back to the typed set leaves the last built-in numbers in the boxes, now unlocked, as
    // a starting point for the user's own.
    if (entry != kTyped)
        show(sevenParameters_, builtInSet(entry));
    enable(sevenParameters_, entry == kTyped);
}

void ParameterPanel::tmOriginChosen(int zone) {
    // A national origin also brings its ellipsoid, but only the origin boxes are locked
    // afterwards, so the ellipsoid can still be changed. For the user's own origin nothing is
    // written and the former numbers stay.
    if (zone != kUserTm) {
        CfgRec preset;
        preset.setNationalOrigin(zone);
        show(tmOrigin_, preset);
        // The scale box belongs to tmOrigin_ as well, so this must follow the show() above, which
        // would put the number back into its general form.
        setText(ui_.txtS0, "1.00000");
        show(userEllipsoid_, preset);
    }
    enable(tmOrigin_, zone == kUserTm);
}

void ParameterPanel::utmOriginChosen(int zone) {
    if (zone != kUserUtm) {
        // Only the central meridian depends on the zone; the other origin values come from the
        // standard record. The ellipsoid boxes are left as they are, unlike in tmOriginChosen.
        CfgRec preset = CfgRec::standard();
        preset.ULam0 = utmMeridian(zone);
        show(utmOrigin_, preset);
    }
    enable(utmOrigin_, zone == kUserUtm);
}

void ParameterPanel::show(const Bindings& bindings, const CfgRec& rec) {
    for (const auto& [box, field] : bindings)
        setText(box, generalText(rec.*field));
}

void ParameterPanel::enable(const Bindings& bindings, bool enabled) {
    for (const Binding& binding : bindings)
        binding.box->setEnabled(enabled);
}

/// Only the boxes that a conversion needs, so that it complains of no others.
CfgRec ParameterPanel::read(std::initializer_list<const Bindings*> groups) const {
    // Fields outside the groups asked for keep their defaults, so the record suits only the
    // calculation that named those groups.
    CfgRec rec;
    readOptions(rec);
    for (const Bindings* group : groups) {
        for (const auto& [box, field] : *group)
            rec.*field = v(box);
    }
    return rec;
}

void ParameterPanel::readOptions(CfgRec& rec) const {
    rec.Method = ui_.optMolod->isChecked() ? kMolodensky : kBursaWolf;
    rec.CorrFlag = ui_.OptCorr->isChecked() ? 1 : 0;
    rec.AddFlag = ui_.optAdd->isChecked() ? 1 : 2;
    // checkedId gives -1 when no option is checked. If that is stored, chooseZone later turns it
    // into the user's own origin.
    rec.Zone = tmZones_.checkedId();
    rec.UZone = utmZones_.checkedId();
}

} // namespace pelmik
