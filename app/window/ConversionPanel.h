#pragma once

#include "app/batch/SinglePoint.h"
#include "app/window/ParameterPanel.h"

namespace pelmik {

/// The upper half of frmeOne: one point in four columns, with the arrow buttons between them.
class ConversionPanel {
public:
    ConversionPanel(const Ui::frmeOne& ui, ParameterPanel& parameters, Workspace& workspace);

private:
    /// One notation of a geographic column, and the option that opens it for input.
    struct Row {
        QRadioButton* option;
        QLineEdit* lat;
        QLineEdit* lon;
        QLineEdit* height;

        void enable(bool enabled) const;
        void show(LatLon position, double h) const;
    };

    struct GeographicColumn {
        Row deg;
        Row dms;

        /// Fills the other row from the chosen one, and returns the point in degrees.
        Geodetic bringIntoStep() const;
        void show(LatLon position, double h) const;
    };

    struct GridColumn {
        QLineEdit* X;
        QLineEdit* Y;
        QLineEdit* height;

        GridPoint point() const;
        void show(GridPoint point, double h) const;
    };

    using DatumConversion = PointOnBothDatums (*)(const Geodetic&, const DatumShift&,
                                                  const CorrectionAt&);

    void cmdW2B_Click();
    void cmdB2W_Click();
    void cmdGP2TM_Click();
    void cmdTM2GP_Click();
    void cmdTM2UTM_Click();
    void cmdUTM2TM_Click();

    PointOnBothDatums shiftDatum(const GeographicColumn& input, DatumConversion convert);
    void showDerivedHeights(const PointOnBothDatums& point) const;

    const Ui::frmeOne& ui_;
    ParameterPanel& parameters_;
    Workspace& workspace_;
    const GeographicColumn wgs_{{ui_.optWdeg, ui_.txtWdegPhi, ui_.txtWdegLam, ui_.txtWdegTH},
                                {ui_.optWdms, ui_.txtWdmsPhi, ui_.txtWdmsLam, ui_.txtWdmsTH}};
    const GeographicColumn user_{{ui_.optBdeg, ui_.txtBdegPhi, ui_.txtBdegLam, ui_.txtBdegH},
                                 {ui_.optBdms, ui_.txtBdmsPhi, ui_.txtBdmsLam, ui_.txtBdmsH}};
    const GridColumn tm_{ui_.txtX, ui_.txtY, ui_.txtH};
    const GridColumn utm_{ui_.txtUX, ui_.txtUY, ui_.txtUH};
};

} // namespace pelmik
