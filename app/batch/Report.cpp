/*
 * Names the output files of a batch run and writes the report's text. The path functions throw
 * before the output can land on the run's own input, or the report on the result log. writeResult
 * first completes the points with their WGS84 UTM coordinates and then prints five tables from
 * them, so it changes the caller's table, which must already hold the other four systems.
 */
#include "app/batch/Report.h"

#include "app/batch/Zones.h"
#include "geodesy/genSub/FileNames.h"
#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

// Uses the UTM origin of `rec` but not its UA and UInvF, because the positions projected here are
// on the WGS84 ellipsoid.
void computeWgsUtm(const CfgRec& rec, PointTable& pts) {
    ProjectionSet set = rec.utmSet();
    set.a = kWgs84Axis;
    set.f = kWgs84InverseFlattening;
    const TransverseMercator utm(set);
    for (PointRec& p : pts) {
        // The meridian is chosen point by point, so one table can mix rows on 123 and 129 when a
        // run crosses 126° E. With kUserUtm in force all rows use ULam0.
        const Belt belt = chkUZone(p.wLam, {rec.UZone, rec.ULam0});
        const auto [X, Y] = utm.onMeridian(belt.lamo).GP2TM({p.wPhi, p.wLam});
        p.wutmX = X;
        p.wutmY = Y;
        // No height is computed here: the TM height is repeated, so tmH must be filled in
        // beforehand.
        p.wutmH = p.tmH;
    }
}

} // namespace

std::string reportFileOf(const std::string& dataFile) {
    return StripExt(dataFile) + ".out";
}

std::string writableReportFileOf(const std::string& dataFile, const AppFolder& folder) {
    const std::string report = reportFileOf(dataFile);
    // A data file that itself ends in .out, such as a.out, maps onto its own name, and the report
    // would overwrite the input.
    if (isSameFile(report, dataFile))
        throw FileError::writing(report,
                                 "데이터 파일 자신입니다. 데이터 파일의 이름을 바꾸십시오.");
    // This is the case of a data file such as Pelmik.dat in the program's folder.
    if (isSameFile(report, folder.resultLog()))
        throw FileError::writing(report,
                                 "대화식변환의 저장 파일입니다. 데이터 파일의 이름을 바꾸십시오.");
    return report;
}

std::string writableDetailFile(const std::string& dataFile, const AppFolder& folder) {
    if (isSameFile(folder.detailFile(), dataFile))
        throw FileError::writing(folder.detailFile(), "데이터 파일 자신입니다.");
    return folder.detailFile();
}

void writeHeader(std::string_view Ver, TextOutput& report) {
    // clang-format off
    report.line("  ");
    report.line("       본 프로그램은 좌표변환프로그램 Pelmik ", Ver, " 이다.");
    report.line("  ");
    report.line("베셀 경위도 <-> 직교좌표로의 변환은 어느 프로그램에서도 거의 같은 해가 나온다.");
    report.line("그러나 WGS<->베셀경위도 변환은 변환파라미터에 따라 그 결과가 차이가 나며 여러");
    report.line("연구자에 따라서 다르다.");
    report.line("최근에 근교부에서 작성한 측량작업규정에 파라미터가 있지만 모든 지역에서 다 맞지않다 ");
    report.line("특히 표고의 경우는 지오이드고를 어떻게 계산하는가에 따라서 차이가 난다. ");
    report.line("  ");
    report.line("본 프로그램에서는 지역별 차이가 나는 것을 보정하기 위하여 WGS와 베셀경위도 두가지가");
    report.line("있는 기지점데이터를 사용하고 있다. 따라서 구하고자 하는 점 가까이 확실한 기지점이");
    report.line("있으면 차이가 많이 줄어들 수 있다.");
    report.line(" ");
    report.line("본 프로그램은 여러 기존의 데이터에 대하여 계산결과를 확인하여 에러를 제거 하였지만 ");
    report.line("계산결과에 대하여는 각 사용자가 체크할 책임이 있다. ");
    report.line("  ");
    // clang-format on
}

void writeResult(AngleForm outFmt, const CfgRec& rec, PointTable& pts, TextOutput& report) {
    computeWgsUtm(rec, pts);
    constexpr std::size_t kRowBytes = 70; // In UTF-8, with the longest Korean name.
    // Counts the table rows alone, without headings: 10000 points make 5 * 70 * 10000 = 3,500,000
    // bytes.
    report.expect(5 * kRowBytes * pts.size());

    using Field = double PointRec::*;
    // One row layout serves all five tables: the member pointers pick the columns, and `format`
    // applies to the two coordinates but not to the height.
    const auto rows = [&](auto format, Field north, Field east, Field height) {
        for (const PointRec& p : pts) {
            report.line(PadStr(p.ptName, 10, Align::Left), format(p.*north), format(p.*east),
                        FmtNum(p.*height, 8, 4));
        }
        report.line();
    };
    const auto angle = [outFmt](double deg) { return FmtAngle(deg, outFmt); };
    const auto metres = [](double value) { return FmtNum(value, 12, 6); };
    constexpr std::string_view gridHeading =
        " 명칭                 X                  Y               표고";

    report.line("WGS 타윈체 경위도 및 타원체고");
    report.line(" 명칭               위도               경도          타원체고  ");
    rows(angle, &PointRec::wPhi, &PointRec::wLam, &PointRec::wH);

    report.line("사용자 타윈체 경위도 및 표고");
    report.line(" 명칭               위도               경도              표고");
    rows(angle, &PointRec::bPhi, &PointRec::bLam, &PointRec::bH);

    report.line("사용자 타윈체 직교좌표 및 표고 (TM) (사용자 타원체 경위도 -> 사용자 타원체 TM)");
    report.line(gridHeading);
    rows(metres, &PointRec::tmX, &PointRec::tmY, &PointRec::tmH);
    report.line();

    report.line("사용자 타윈체 직교좌표 및 표고 (UTM) (사용자 타원체 경위도 -> 사용자 타원체 UTM)");
    report.line(gridHeading);
    rows(metres, &PointRec::utmX, &PointRec::utmY, &PointRec::utmH);
    report.line();

    report.line("WGS 타윈체 직교좌표 및 표고 (WGS 경위도 -> WGS 타원체 UTM)");
    report.line(gridHeading);
    rows(metres, &PointRec::wutmX, &PointRec::wutmY, &PointRec::wutmH);
}

} // namespace pelmik
