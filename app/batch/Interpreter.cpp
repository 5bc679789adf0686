/*
 * Runs a batch text as a list of keywords that convert points between WGS84, the user datum and
 * the TM and UTM grids. interpretLine() either changes the settings or starts a block of points or
 * distances. Each point goes through one of four conv methods, which meet at its user-datum
 * position and fill in the coordinates that the line did not give. batchCfg is the shared state:
 * keywords set it, and projecting a point can change its belt, so the order of lines in the text
 * matters.
 */
#include "app/batch/Interpreter.h"

#include <tuple>
#include <utility>

#include "app/batch/Distances.h"
#include "app/batch/ParameterSection.h"
#include "app/batch/Zones.h"
#include "geodesy/Declare/Host.h"
#include "geodesy/Declare/LineBuffer.h"
#include "geodesy/PelmikSub/Geoid.h"
#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

// Only the method departs from the standard record, and no keyword changes it, so the whole batch
// runs with this one.
CfgRec batchDefaults() {
    CfgRec rec = CfgRec::standard();
    rec.Method = kMolodensky;
    return rec;
}

/// What the points of one block are converted with. No keyword can come between them.
struct BlockSetup {
    explicit BlockSetup(const CfgRec& rec) : shift(rec), tm(rec.tmSet()), utm(rec.utmSet()) {}

    DatumShift shift;
    TransverseMercator tm;
    TransverseMercator utm;
};

/// The three numbers of a point line, as they stand.
struct PointValues {
    // Latitude and longitude on WGS and UGS lines, X and Y on TM and UTM lines. The height is
    // ellipsoidal on WGS lines and orthometric on the others.
    double north;
    double east;
    double height;
};

class Interpreter {
public:
    Interpreter(std::string_view text, const std::string& dataFile, const std::string& CorFile)
        : input_(text), dataFile_(dataFile), controlPoints_(CorFile) {}

    BatchResult run() &&;

private:
    using Conversion = void (Interpreter::*)(const BlockSetup&, PointValues, PointRec&);

    bool interpretLine();
    void readSevenParameters();
    void readFirstCorrection();
    void readTmParameters();
    void readUtmParameters();
    void readUtmLine();
    AngleForm namedAngleForm();
    template <typename... Fields>
    void readParameterLine(Fields&... fields);
    void forEachLineOfBlock(auto action);

    void putParametersOnRecord(const DatumShift& shift);
    void readPointBlock(Conversion convert);
    void convWGS(const BlockSetup& setup, PointValues values, PointRec& p);
    void convUGS(const BlockSetup& setup, PointValues values, PointRec& p);
    void convTM(const BlockSetup& setup, PointValues values, PointRec& p);
    void convUTM(const BlockSetup& setup, PointValues values, PointRec& p);
    LatLon typedPosition(PointValues values) const;
    void placeOnUserDatum(const BlockSetup& setup, LatLon position, double height, PointRec& p);
    Geodetic correctionAt(LatLon wgs, PointRec& p);
    void projectToTm(const BlockSetup& setup, PointRec& p);
    void projectToUtm(const BlockSetup& setup, PointRec& p);

    void calcDist();
    void writeTablesOnce();

    LineBuffer input_;
    // Only referred to, so the caller's string must outlive the interpreter.
    const std::string& dataFile_;
    ControlPoints controlPoints_;
    CfgRec batchCfg = batchDefaults();
    AngleForm inFmt = AngleForm::Packed;
    AngleForm outFmt = AngleForm::Hyphens;
    // True at the start, so the first block of points gets a parameter section even if no keyword
    // came before it.
    bool paramChanged = true;
    bool tablesWritten = false;
    Outputs out_;
    PointTable pts;
    std::size_t pointsLeftOut_ = 0;
    Distances distances_{pts};
};

BatchResult Interpreter::run() && {
    pts.reserve(kMaxPoints);
    writeHeader(kVersion, out_.report);
    while (input_.readLine() && interpretLine()) {
    }
    writeTablesOnce();
    if (pointsLeftOut_ > 0) {
        showMessage(concat("파일 ", dataFile_, " 의 점이 ", std::to_string(kMaxPoints),
                           "개를 넘어 ", std::to_string(pointsLeftOut_), "개를 제외했습니다."));
    }
    return {std::move(out_), std::move(pts)};
}

// ---- Keywords ----

/// False at END. Only two letters of a keyword count, so WGS84 and DISTANCE work too.
bool Interpreter::interpretLine() {
    const std::string head = upperCase(input_.JoinFields(1, 2));
    const std::string_view key = std::string_view(head).substr(0, 2);
    // With or without a blank between: "TM PARA", "TMPARA".
    const auto paraFollows = [&head](std::string_view keyword) {
        // The search starts behind the keyword. UTM PARA has PARA at position 4, one past the
        // length 3, and UTMPARA has it at 3.
        const std::size_t position = head.find("PARA", keyword.size());
        return position == keyword.size() || position == keyword.size() + 1;
    };

    // Order counts: TM and TM PARA share the key TM, so the form with PARA is asked for first, and
    // likewise for UTM. A line that matches nothing is skipped.
    if (key == "7 " || key == "7P") {
        readSevenParameters();
    } else if (key == "1S" || key == "1 ") {
        readFirstCorrection();
    } else if (key == "CO") {
        batchCfg.CorrFlag = 1;
    } else if (key == "NO") {
        batchCfg.CorrFlag = 0;
    } else if (key == "ZO") {
        batchCfg.setNationalOrigin(toInt16(input_.FldSng(2)));
        paramChanged = true;
    } else if (key == "AD") {
        batchCfg.AddFlag = input_.FldDbl(2) > 0 ? 1 : 0;
        paramChanged = true;
    } else if (key == "IN") {
        // typedPosition() tells only two forms apart, so every form but degrees is read as packed.
        inFmt = namedAngleForm() == AngleForm::Degrees ? AngleForm::Degrees : AngleForm::Packed;
    } else if (key == "OU") {
        outFmt = namedAngleForm();
    } else if (key == "TM" && paraFollows("TM")) {
        readTmParameters();
    } else if (key == "TM") {
        readPointBlock(&Interpreter::convTM);
    } else if (key == "UT" && paraFollows("UTM")) {
        readUtmParameters();
    } else if (key == "UT") {
        readUtmLine();
    } else if (key == "WG") {
        readPointBlock(&Interpreter::convWGS);
    } else if (key == "UG") {
        readPointBlock(&Interpreter::convUGS);
    } else if (key == "DI") {
        writeTablesOnce();
        calcDist();
    }
    return key != "EN";
}

void Interpreter::readSevenParameters() {
    readParameterLine(batchCfg.dX, batchCfg.dY, batchCfg.dZ);
    readParameterLine(batchCfg.Om, batchCfg.Ph, batchCfg.Ka);
    readParameterLine(batchCfg.dS);
}

/// Both "1st 0.12 -0.23 0.76" and "1st corr 0.12 -0.23 0.76".
void Interpreter::readFirstCorrection() {
    input_.SplitFields(5);
    // A word in field 2 moves the numbers on by one: in the second form 0.12 is field 3.
    const std::size_t first = beginsWithNumber(input_.FldStr(2)) ? 2 : 3;
    batchCfg.dPhi = input_.FldDbl(first);
    batchCfg.dLam = input_.FldDbl(first + 1);
    batchCfg.dH = input_.FldDbl(first + 2);
}

void Interpreter::readTmParameters() {
    readParameterLine(batchCfg.A, batchCfg.InvF);
    readParameterLine(batchCfg.Phi0, batchCfg.Lam0);
    readParameterLine(batchCfg.X0, batchCfg.Y0);
    readParameterLine(batchCfg.S0);
    batchCfg.Zone = kUserTm;
}

void Interpreter::readUtmParameters() {
    readParameterLine(batchCfg.UA, batchCfg.UInvF);
    readParameterLine(batchCfg.UPhi0, batchCfg.ULam0);
    readParameterLine(batchCfg.UX0, batchCfg.UY0);
    readParameterLine(batchCfg.US0);
    batchCfg.UZone = kUserUtm;
}

/// A point if it has coordinates, else the choice of a meridian: "UTM 123".
void Interpreter::readUtmLine() {
    input_.SplitFields(4);
    // UTM 123 has nothing in fields 3 and 4, which read as 0, so it is taken as a meridian. A
    // meridian other than the two below changes nothing.
    if (input_.FldDbl(3) != 0 || input_.FldDbl(4) != 0) {
        readPointBlock(&Interpreter::convUTM);
        return;
    }
    for (const int zone : {kUtm123, kUtm129}) {
        if (input_.FldDbl(2) == utmMeridian(zone)) {
            batchCfg.UZone = zone;
            batchCfg.ULam0 = utmMeridian(zone);
        }
    }
}

AngleForm Interpreter::namedAngleForm() {
    const std::string name = upperCase(input_.JoinFields(2, 4));
    if (name.starts_with("DEG "))
        return AngleForm::Degrees;
    if (name.starts_with("DDD "))
        return AngleForm::Blanks;
    if (name.starts_with("DDD-"))
        return AngleForm::Hyphens;
    return AngleForm::Packed;
}

/// Takes the next line as numbers, whatever it holds.
template <typename... Fields>
void Interpreter::readParameterLine(Fields&... fields) {
    if (!input_.readLine())
        throw FileError::reading(dataFile_, "파라미터를 다 읽기 전에 파일이 끝났습니다.");
    input_.SplitFields(sizeof...(fields));
    // The fold goes from left to right and ++i starts at field 1, so (A, InvF) takes fields 1 and
    // 2 in that order.
    std::size_t i = 0;
    ((fields = input_.FldDbl(++i)), ...);
    paramChanged = true;
}

/// A block is its keyword line and the lines after it that begin with three blanks. `action` gets
/// the number of the field where the line's own content starts.
void Interpreter::forEachLineOfBlock(auto action) {
    // The keyword line of a point has one field more than the lines after it, the keyword itself,
    // so its name is field 2.
    input_.SplitFields(5);
    action(2u);
    while (input_.readLine()) {
        input_.SplitFields(4);
        if (!input_.CurLine().starts_with("   ") || input_.FldStr(1).empty()) {
            // The line that ends the block is handed back, since it may hold the next keyword and
            // run() has yet to read it.
            input_.unreadLine();
            return;
        }
        action(1u);
    }
}

// ---- Points ----

void Interpreter::putParametersOnRecord(const DatumShift& shift) {
    // ApplyParam loads the control points itself when correction is on, so the test below then
    // finds them loaded and does not load them twice.
    if (std::exchange(paramChanged, false))
        ApplyParam(inFmt, outFmt, batchCfg, controlPoints_, out_);
    // CORRECTION and 1ST call for no parameter section, but they do call for fresh residuals.
    if (batchCfg.CorrFlag != 0 && !controlPoints_.areLoadedFor(shift))
        controlPoints_.load(shift, outFmt, out_.detail);
}

void Interpreter::readPointBlock(Conversion convert) {
    // One setup serves the whole block, so a belt that projectToTm() or projectToUtm() changes on
    // the way counts for typed grid coordinates only from the next block on.
    const BlockSetup setup(batchCfg);
    if (pts.size() < kMaxPoints)
        putParametersOnRecord(setup.shift);

    forEachLineOfBlock([&](std::size_t name) {
        // Lines beyond the limit are still read, so that the block ends in the right place and the
        // points left out are counted.
        if (pts.size() == kMaxPoints) {
            ++pointsLeftOut_;
            return;
        }
        PointRec& p = pts.emplace_back();
        p.ptName = input_.FldStr(name);
        const PointValues values{input_.FldDbl(name + 1), input_.FldDbl(name + 2),
                                 input_.FldDbl(name + 3)};
        (this->*convert)(setup, values, p);
        p.tmH = p.utmH = p.bH;
        // Taken after the conversion, because projectToTm() may just have changed the belt.
        // Distances compares this value to tell whether two points share a grid.
        p.tmSet = batchCfg.tmSet();
    });
}

void Interpreter::convWGS(const BlockSetup& setup, PointValues values, PointRec& p) {
    const auto [lat, lon] = typedPosition(values);
    std::tie(p.wPhi, p.wLam, p.wH) = std::tuple(lat, lon, values.height);
    Geodetic user = setup.shift.toUncorrectedUser({p.wPhi, p.wLam, p.wH});
    // The shift gives an ellipsoidal height, and taking off the geoid height makes it orthometric:
    // 80 m over a geoid height of 25 m gives 55 m.
    user.h -= GeoidB(user.lat, user.lon);
    user = user + setup.shift.firstCorrection() + correctionAt({lat, lon}, p);
    std::tie(p.bPhi, p.bLam, p.bH) = std::tuple(user.lat, user.lon, user.h);
    projectToTm(setup, p);
    projectToUtm(setup, p);
}

void Interpreter::convUGS(const BlockSetup& setup, PointValues values, PointRec& p) {
    placeOnUserDatum(setup, typedPosition(values), values.height, p);
    projectToTm(setup, p);
    projectToUtm(setup, p);
}

void Interpreter::convTM(const BlockSetup& setup, PointValues values, PointRec& p) {
    p.tmX = values.north;
    p.tmY = values.east;
    placeOnUserDatum(setup, setup.tm.TM2GP({p.tmX, p.tmY}), values.height, p);
    projectToUtm(setup, p);
}

void Interpreter::convUTM(const BlockSetup& setup, PointValues values, PointRec& p) {
    p.utmX = values.north;
    p.utmY = values.east;
    placeOnUserDatum(setup, setup.utm.TM2GP({p.utmX, p.utmY}), values.height, p);
    projectToTm(setup, p);
}

LatLon Interpreter::typedPosition(PointValues values) const {
    if (inFmt == AngleForm::Degrees)
        return {values.north, values.east};
    return {SgnDMS2Deg(values.north), SgnDMS2Deg(values.east)};
}

/// Gives `p` its user-datum position and orthometric height, and the WGS84 ones that follow.
void Interpreter::placeOnUserDatum(const BlockSetup& setup, LatLon position, double height,
                                   PointRec& p) {
    std::tie(p.bPhi, p.bLam, p.bH) = std::tuple(position.lat, position.lon, height);
    // The shift works on ellipsoidal heights, so the geoid height is added back: 55 m becomes 80
    // m.
    Geodetic wgs = setup.shift.toWgs({p.bPhi, p.bLam, p.bH + GeoidB(p.bPhi, p.bLam)});
    // Residuals are known minus computed in the user datum, so on the way to WGS84 they are
    // subtracted. The correction is looked up once, at the position that does not have it yet.
    wgs = wgs - correctionAt({wgs.lat, wgs.lon}, p);
    std::tie(p.wPhi, p.wLam, p.wH) = std::tuple(wgs.lat, wgs.lon, wgs.h);
}

/// The correction by control points, which `p` keeps on record.
Geodetic Interpreter::correctionAt(LatLon wgs, PointRec& p) {
    if (batchCfg.CorrFlag == 0)
        return {};
    const Geodetic correction = controlPoints_.findCorr(wgs, outFmt, p.ptName, out_.detail);
    std::tie(p.corPhi, p.corLam, p.corH) = std::tuple(correction.lat, correction.lon, correction.h);
    return correction;
}

// A belt chosen here stays in force, so later TM and UTM lines are read on it. Stored data files
// rely on that.

void Interpreter::projectToTm(const BlockSetup& setup, PointRec& p) {
    const Belt belt = chkZone(p.bLam, {batchCfg.Zone, batchCfg.Lam0});
    batchCfg.Zone = belt.zone;
    batchCfg.Lam0 = belt.lamo;
    // The meridian comes from tmSet() after the belt is stored, so X and Y agree with the tmSet
    // that readPointBlock() records for the point.
    const auto [X, Y] = setup.tm.onMeridian(batchCfg.tmSet().lon0).GP2TM({p.bPhi, p.bLam});
    p.tmX = X;
    p.tmY = Y;
}

void Interpreter::projectToUtm(const BlockSetup& setup, PointRec& p) {
    const Belt belt = chkUZone(p.bLam, {batchCfg.UZone, batchCfg.ULam0});
    batchCfg.UZone = belt.zone;
    batchCfg.ULam0 = belt.lamo;
    const auto [X, Y] = setup.utm.onMeridian(belt.lamo).GP2TM({p.bPhi, p.bLam});
    p.utmX = X;
    p.utmY = Y;
}

// ---- Results ----

void Interpreter::calcDist() {
    out_.report.line();
    out_.report.line("Distance Calculation");
    out_.report.line();
    // The two names are fields 2 and 3 on the keyword line, and 1 and 2 on the lines after it.
    forEachLineOfBlock([this](std::size_t first) {
        distances_.write(input_.FldStr(first), input_.FldStr(first + 1), outFmt, out_.report);
    });
}

void Interpreter::writeTablesOnce() {
    // exchange() sets the flag and returns its old value, so only the first call writes, be it at
    // DISTANCE or at the end of the run.
    if (!std::exchange(tablesWritten, true))
        writeResult(outFmt, batchCfg, pts, out_.report);
}

} // namespace

BatchResult interpret(std::string_view text, const std::string& dataFile,
                      const std::string& CorFile) {
    return Interpreter(text, dataFile, CorFile).run();
}

} // namespace pelmik
