/*
 * Carries one point between four columns of text boxes: WGS and user datum as latitude and
 * longitude, TM and UTM as grids. Each button first checks the ellipsoids it needs, then reads its
 * source column, converts, and fills the target column and the height boxes. The datum buttons
 * share shiftDatum, which also applies changed parameters and writes the report and detail files.
 * The grid buttons work on the user datum alone. The panel stores no point: the boxes hold it
 * between clicks.
 */
#include "app/window/ConversionPanel.h"

#include <utility>

#include "app/batch/ParameterSection.h"
#include "app/window/Handlers.h"
#include "geodesy/genSub/Numbers.h"
#include "platform/files/CodePage.h"
#include "platform/files/TextFile.h"

namespace pelmik {
namespace {

// The callers pass 6 for intDigits when a grid column is the target and 4 when a geographic one
// is.
void showHeights(const PointWithHeights& point, QLineEdit* geoid, QLineEdit* ellipsoidal,
                 int intDigits) {
    setText(geoid, FmtNum(point.geoid, intDigits, 5));
    setText(ellipsoidal, FmtNum(point.ellipsoidal, intDigits, 5));
}

} // namespace

// The handlers capture this and pointers to its columns, so the panel must stay in place while the
// buttons can be used. The three references must outlive it too.
ConversionPanel::ConversionPanel(const Ui::frmeOne& ui, ParameterPanel& parameters,
                                 Workspace& workspace)
    : ui_(ui), parameters_(parameters), workspace_(workspace) {
    onClick(ui.cmdW2B, [this] { cmdW2B_Click(); });
    onClick(ui.cmdB2W, [this] { cmdB2W_Click(); });
    onClick(ui.cmdGP2TM, [this] { cmdGP2TM_Click(); });
    onClick(ui.cmdTM2GP, [this] { cmdTM2GP_Click(); });
    onClick(ui.cmdTM2UTM, [this] { cmdTM2UTM_Click(); });
    onClick(ui.cmdUTM2TM, [this] { cmdUTM2TM_Click(); });

    for (const GeographicColumn* column : {&wgs_, &user_}) {
        for (QRadioButton* option : {column->deg.option, column->dms.option}) {
            onChosen(option, [column, option] {
                // Of the two comparisons one is true, so choosing a notation opens its row and
                // shuts the other.
                column->deg.enable(option == column->deg.option);
                column->dms.enable(option == column->dms.option);
            });
        }
        // Set after the handlers are connected, so that a signal it raises finds them.
        column->dms.option->setChecked(true);
    }
}

// ---- Between the datums ----

void ConversionPanel::cmdW2B_Click() {
    if (!parameters_.checkUserEllipsoid())
        return;
    const PointOnBothDatums point = shiftDatum(wgs_, convertFromWgs);
    // The user column takes the orthometric height, while cmdB2W_Click gives the WGS column the
    // ellipsoidal one.
    user_.show(point.user.position, point.user.orthometric);
    showDerivedHeights(point);
}

void ConversionPanel::cmdB2W_Click() {
    if (!parameters_.checkUserEllipsoid())
        return;
    const PointOnBothDatums point = shiftDatum(user_, convertFromUser);
    wgs_.show(point.wgs.position, point.wgs.ellipsoidal);
    showDerivedHeights(point);
}

/// Converts the point of `input`, and keeps the report and pelmik.det up to date.
PointOnBothDatums ConversionPanel::shiftDatum(const GeographicColumn& input,
                                              DatumConversion convert) {
    const DatumShift shift = parameters_.datumShift();
    const Geodetic given = input.bringIntoStep();
    const CfgRec& Cfg = workspace_.settings.Cfg;
    ControlPoints& controlPoints = workspace_.controlPoints;

    Outputs out;
    // The flag is cleared as it is read, so a change is saved and applied on the first conversion
    // after it and not again on the next.
    if (std::exchange(workspace_.paramChanged, false)) {
        parameters_.SaveCfg();
        workspace_.settings.WriteCfg();
        ApplyParam(AngleForm::Packed, AngleForm::Hyphens, Cfg, controlPoints, out);
    } else if (Cfg.CorrFlag != 0 && !controlPoints.canCorrect()) {
        // Each time anew, or an uncorrected result would pass for a corrected one.
        controlPoints.load(shift, AngleForm::Hyphens, out.detail);
    }

    // front() on an empty list is undefined, hence the empty name.
    const std::string name = workspace_.pts.empty() ? "" : workspace_.pts.front().ptName;
    // The correction depends on a WGS position, so convert asks for it through this callback.
    // findCorr adds to out.detail on the way, so the detail file can be written only after convert
    // has returned.
    const PointOnBothDatums point = convert(given, shift, [&](LatLon wgs) {
        return Cfg.CorrFlag == 0
                   ? Geodetic{}
                   : controlPoints.findCorr(wgs, AngleForm::Hyphens, name, out.detail);
    });

    // A file that cannot be written is no reason to withhold the result.
    const AppFolder& folder = workspace_.folder;
    // The report grows by appending and is left alone when there is nothing to add; the detail
    // file is replaced at each conversion. Each has its own reportingFailure, so that trouble with
    // one does not stop the other.
    if (!out.report.text().empty())
        reportingFailure([&] {
            appendTextFile(writableReportFileOf(workspace_.dataFile(), folder), out.report.text());
        });
    reportingFailure([&] {
        replaceFiles({{writableDetailFile(workspace_.dataFile(), folder),
                       encodeText(out.detail.text()).bytes}});
    });
    return point;
}

void ConversionPanel::showDerivedHeights(const PointOnBothDatums& point) const {
    showHeights(point.user, ui_.txtBGeoid, ui_.txtBTH, 4);
    // The WGS column already shows the ellipsoidal height, so the box beside it takes the
    // orthometric one, the reverse of the user side.
    setText(ui_.txtwGeoid, FmtNum(point.wgs.geoid, 4, 5));
    setText(ui_.txtwH, FmtNum(point.wgs.orthometric, 4, 5));
}

// ---- Projections ----

// An origin is chosen before its boxes are read, because its preset fills them.

void ConversionPanel::cmdGP2TM_Click() {
    if (!parameters_.checkUserEllipsoid())
        return;
    const auto [lat, lon, H] = user_.bringIntoStep();
    const PointWithHeights point = onUserDatum({lat, lon}, H);
    parameters_.chooseTmOrigin(lon);
    // Only the position is projected; H goes into the TM column as it was entered.
    tm_.show(TransverseMercator(parameters_.tmSet()).GP2TM(point.position), H);
    showHeights(point, ui_.txtGeoid, ui_.txtTH, 6);
    showHeights(point, ui_.txtBGeoid, ui_.txtBTH, 6);
}

void ConversionPanel::cmdTM2GP_Click() {
    if (!parameters_.checkUserEllipsoid())
        return;
    // The grid point belongs to the origin now in the boxes, so it is read with that origin and
    // none is chosen here.
    const LatLon position = TransverseMercator(parameters_.tmSet()).TM2GP(tm_.point());
    const PointWithHeights point = onUserDatum(position, v(tm_.height));
    user_.show(position, point.orthometric);
    showHeights(point, ui_.txtBGeoid, ui_.txtBTH, 4);
    showHeights(point, ui_.txtGeoid, ui_.txtTH, 4);
}

void ConversionPanel::cmdTM2UTM_Click() {
    if (!parameters_.checkUserEllipsoid() || !parameters_.checkUtmEllipsoid())
        return;
    // There is no direct way between the grids: the point goes back to latitude and longitude with
    // the TM set and forward again with the UTM set. Its longitude, known only after the first
    // step, selects the UTM origin.
    const LatLon position = TransverseMercator(parameters_.tmSet()).TM2GP(tm_.point());
    const PointWithHeights point = onUserDatum(position, v(tm_.height));
    parameters_.chooseUtmOrigin(position.lon);
    utm_.show(TransverseMercator(parameters_.utmSet()).GP2TM(position), point.orthometric);
    showHeights(point, ui_.txtGeoid, ui_.txtTH, 6);
}

void ConversionPanel::cmdUTM2TM_Click() {
    if (!parameters_.checkUserEllipsoid() || !parameters_.checkUtmEllipsoid())
        return;
    // The same way round in reverse: here the UTM origin is taken as it stands, and the TM origin
    // is chosen.
    const LatLon position = TransverseMercator(parameters_.utmSet()).TM2GP(utm_.point());
    const PointWithHeights point = onUserDatum(position, v(utm_.height));
    parameters_.chooseTmOrigin(position.lon);
    tm_.show(TransverseMercator(parameters_.tmSet()).GP2TM(position), point.orthometric);
    showHeights(point, ui_.txtGeoid, ui_.txtTH, 6);
}

// ---- The columns ----

void ConversionPanel::Row::enable(bool enabled) const {
    for (QLineEdit* box : {lat, lon, height})
        box->setEnabled(enabled);
}

void ConversionPanel::Row::show(LatLon position, double h) const {
    setText(lat, FmtNum(position.lat, 4, 10));
    setText(lon, FmtNum(position.lon, 4, 10));
    setText(height, FmtNum(h, 4, 5));
}

Geodetic ConversionPanel::GeographicColumn::bringIntoStep() const {
    if (deg.option->isChecked()) {
        // The degree boxes are the source here, so they stay as typed and only the packed row is
        // rewritten.
        const Geodetic point{v(deg.lat), v(deg.lon), v(deg.height)};
        setText(dms.lat, generalText(Deg2Pack(point.lat)));
        setText(dms.lon, generalText(Deg2Pack(point.lon)));
        setText(dms.height, textOf(deg.height));
        return point;
    }
    setText(deg.lat, generalText(SgnDMS2Deg(v(dms.lat))));
    setText(deg.lon, generalText(SgnDMS2Deg(v(dms.lon))));
    setText(deg.height, textOf(dms.height));
    // Read back from the boxes just filled, so the conversion uses the degrees that are on show,
    // as in the branch above.
    return {v(deg.lat), v(deg.lon), v(deg.height)};
}

// Fills both rows, whichever is open for input, so the column can be the source of the next
// conversion in either notation.
void ConversionPanel::GeographicColumn::show(LatLon position, double h) const {
    deg.show(position, h);
    dms.show({Deg2Pack(position.lat), Deg2Pack(position.lon)}, h);
}

GridPoint ConversionPanel::GridColumn::point() const {
    return {v(X), v(Y)};
}

void ConversionPanel::GridColumn::show(GridPoint point, double h) const {
    setText(X, FmtNum(point.X, 10, 5));
    setText(Y, FmtNum(point.Y, 10, 5));
    setText(height, FmtNum(h, 6, 5));
}

} // namespace pelmik
