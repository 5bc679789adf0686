#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include <QButtonGroup>

#include "app/window/Workspace.h"
#include "ui_frmeOne.h"

namespace pelmik {

/// The lower half of frmeOne: the datum, the ellipsoids and the projection origins.
class ParameterPanel {
public:
    /// Connects the handlers and shows the settings.
    ParameterPanel(const Ui::frmeOne& ui, Workspace& workspace);

    /// Copies the panel into Cfg. A box is read as the conversions read it, except that a number
    /// beyond the double range leaves its field as it was.
    void SaveCfg();

    // What the boxes say now, each read with v().
    DatumShift datumShift() const;
    ProjectionSet tmSet() const;
    ProjectionSet utmSet() const;

    // False, after a message, if the axis or the flattening reads 0.
    bool checkUserEllipsoid() const;
    bool checkUtmEllipsoid() const;

    // Choose the origin of the longitude, unless Jeju or the user's own is chosen.
    void chooseTmOrigin(double lon);
    void chooseUtmOrigin(double lon);

private:
    struct Binding {
        QLineEdit* box;
        double CfgRec::*field;
    };
    using Bindings = std::vector<Binding>;

    void FillDefault();
    void cmb7Para_Click(int entry);
    void tmOriginChosen(int zone);
    void utmOriginChosen(int zone);

    static void show(const Bindings& bindings, const CfgRec& rec);
    static void enable(const Bindings& bindings, bool enabled);
    CfgRec read(std::initializer_list<const Bindings*> groups) const;
    void readOptions(CfgRec& rec) const;

    const Ui::frmeOne& ui_;
    Workspace& workspace_;

    // clang-format off
    const Bindings sevenParameters_{
        {ui_.txtdX, &CfgRec::dX}, {ui_.txtdY, &CfgRec::dY}, {ui_.txtdZ, &CfgRec::dZ},
        {ui_.txtOmega, &CfgRec::Om}, {ui_.txtPhi, &CfgRec::Ph}, {ui_.txtKappa, &CfgRec::Ka},
        {ui_.txtdS, &CfgRec::dS}};
    const Bindings firstCorrection_{
        {ui_.txtdPhi, &CfgRec::dPhi}, {ui_.txtdLam, &CfgRec::dLam}, {ui_.txtdH, &CfgRec::dH}};
    const Bindings userEllipsoid_{{ui_.txta, &CfgRec::A}, {ui_.txtf, &CfgRec::InvF}};
    const Bindings tmOrigin_{
        {ui_.txtPhi0, &CfgRec::Phi0}, {ui_.txtLam0, &CfgRec::Lam0},
        {ui_.txtX0, &CfgRec::X0}, {ui_.txtY0, &CfgRec::Y0}, {ui_.txtS0, &CfgRec::S0}};
    const Bindings utmEllipsoid_{{ui_.txtUa, &CfgRec::UA}, {ui_.txtUf, &CfgRec::UInvF}};
    const Bindings utmOrigin_{
        {ui_.txtUPhi0, &CfgRec::UPhi0}, {ui_.txtULam0, &CfgRec::ULam0},
        {ui_.txtUX0, &CfgRec::UX0}, {ui_.txtUY0, &CfgRec::UY0}, {ui_.txtUS0, &CfgRec::US0}};
    // clang-format on
    const std::array<const Bindings*, 6> allGroups_{&sevenParameters_, &firstCorrection_,
                                                    &userEllipsoid_,   &tmOrigin_,
                                                    &utmEllipsoid_,    &utmOrigin_};

    // The options' ids are the codes of CfgRec::Zone and CfgRec::UZone.
    QButtonGroup tmZones_;
    QButtonGroup utmZones_;
};

} // namespace pelmik
