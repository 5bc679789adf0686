/*
 * Writes the parameter section of the report: datum shift, first correction, projection and the
 * two angle forms. When correction is on, it first has the control points loaded, which writes
 * their residuals to the detail output, so one call can add to both outputs. dPhi and dLam are
 * printed in seconds, as the record holds them, while DatumShift computes in degrees.
 */
#include "app/batch/ParameterSection.h"

#include "geodesy/genSub/Numbers.h"

namespace pelmik {
namespace {

// The samples show one angle in four forms, equal to the second: 25 / 60 + 36 / 3600 = 0.426667.
std::string_view describe(AngleForm form) {
    switch (form) {
    case AngleForm::Degrees:
        return " deg 형태 (예 128.426667)     ";
    case AngleForm::Blanks:
        return " ddd mm ss.ss 형태 (예 128 25 36.1253) ";
    case AngleForm::Hyphens:
        return " ddd-mm-ss.ss 형태 (예 128-25-36.1253)     ";
    case AngleForm::Packed:
        return " ddd.mmssss 형태 (예 128.25361253)     ";
    }
    return {};
}

} // namespace

void ApplyParam(AngleForm inFmt, AngleForm outFmt, const CfgRec& rec, ControlPoints& controlPoints,
                Outputs& out) {
    // The load comes first: the section may claim a correction only if there is one.
    if (rec.CorrFlag != 0)
        controlPoints.load(DatumShift(rec), outFmt, out.detail);
    // Correction can be on with no weighted point to go by. findCorr() then gives 0, so the
    // section says that nothing was corrected.
    const bool corrected = rec.CorrFlag != 0 && controlPoints.canCorrect();

    TextOutput& report = out.report;
    report.line("WGS -> GP 변환하는 파라미터");
    report.line("     dx  = ", FmtNum(rec.dX, 5, 3), "     dy  = ", FmtNum(rec.dY, 5, 3),
                "       dz  = ", FmtNum(rec.dZ, 5, 3));
    report.line("  Omega  = ", FmtNum(rec.Om, 5, 3), "    Phi  = ", FmtNum(rec.Ph, 5, 3),
                "    Kappa  = ", FmtNum(rec.Ka, 5, 3));
    report.line("     ds  = ", FmtNum(rec.dS, 3, 5));
    report.line();
    report.line("1 차 조정량 WGS -> GP후 GP위도에 dphi초가 가산됨, 경도도 같고, 높이는 m 단위임");
    report.line("    dphi = ", FmtNum(rec.dPhi, 3, 5), "   dlam  = ", FmtNum(rec.dLam, 3, 5),
                "       dh  = ", FmtNum(rec.dH, 3, 5));
    report.line("    ");
    report.line("기존점에 의한 2차 보정", corrected ? " - 보정함" : " - 보정 안함");
    report.line();
    report.line("경위도 -> 직교좌료로 변환하는 파라미터");
    report.line("     장반경 = ", FmtNum(rec.A, 8, 4), "    편평도 = 1/", FmtNum(rec.InvF, 3, 8));
    report.line("   원점위도 = ", FmtNum(rec.Phi0, 3, 5),
                "      원점경도 = ", FmtNum(rec.Lam0, 3, 5));
    report.line("   원점 X   = ", FmtNum(rec.X0, 7, 1), "      원점 Y   = ", FmtNum(rec.Y0, 7, 1));
    report.line(" 축척계수 S = ", FmtNum(rec.S0, 2, 6));
    // AddFlag counts only when it is exactly 1; any other value prints 0 seconds.
    report.line(" 경도에가산 = ", FmtNum(rec.AddFlag == 1 ? kAddedSeconds : 0, 3, 3), "초");
    report.line();
    report.line("각도입력형태 = ", describe(inFmt));
    report.line();
    report.line();
    report.line("각도출력형태 = ", describe(outFmt));
    report.line();
    report.line();
}

} // namespace pelmik
