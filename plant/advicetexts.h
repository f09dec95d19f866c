// The message texts of the advice checks, in one place.
//
// The texts are HTML fragments in UTF-8 and are shown exactly as written here,
// spelling, mixed "<br>"/"<BR>" breaks and all; the anchors carry the link keys
// "TSZN", "QZN", "VBB" and "VDV" that the wizard turns into jumps to inputs.
// Texts with "%5.2f" or "%5.0f" are patterns: each placeholder takes the next
// value, printed with the regional decimal separator (Format of
// platform/numtext.h).
#pragma once

#include <string_view>

namespace sedrano::advicetext {

// Opening tags of the four line colours, and the common closing.
inline constexpr std::string_view kOpenRed = R"(<font color="#FF0000">)";
inline constexpr std::string_view kOpenBlue = R"(<font color="#0000FF">)";
inline constexpr std::string_view kOpenGreen = R"(<font color="#008000">)";
inline constexpr std::string_view kOpenGray = R"(<font color="#808080">)";
inline constexpr std::string_view kClose = R"(<br></font>)";

// "RZ": aerobic sludge stabilisation against the size class.
inline constexpr std::string_view kStabilisationSize =
    R"(With respect to the given size class<br>simultaneous aerobic sludge stabilization<BR>is not recommended.<BR>)";

// "VE": primary settling together with aerobic stabilisation.
inline constexpr std::string_view kPrimarySettling =
    R"(Primary settling is not sensible<BR>in conjunction with aerobic sludge stabilization.<BR>)";

// "ZB": consistency of the influent values.
inline constexpr std::string_view kScodAboveCcod =
    R"(S<SUB>COD</SUB> exceeds C<SUB>COD</SUB> !<BR>)";
inline constexpr std::string_view kCcodRequired =
    R"(Value of CCODiat is<br>required for<br>COD-based calculation !<br>)";
inline constexpr std::string_view kCbodAboveCcod =
    R"(C<SUB>BOD</SUB> exceeds C<SUB>COD</SUB> !<BR>)";
inline constexpr std::string_view kNh4AboveTkn = R"(NH4 exceeds TKN !<BR>)";

// "T1", "T2": temperatures of the lowest- and highest-temperature cases.
inline constexpr std::string_view kTemperatureHigher =
    R"(The given temperature is higher<BR>than at design load !<BR>)";
inline constexpr std::string_view kTemperatureLower =
    R"(The given temperature is lower<BR>than at design load !<BR>)";

// "NV": nitrogen shortage, effluent nitrate, denitrification.
inline constexpr std::string_view kNitrogenShortage =
    R"(Not enough nitrogen<br>for forming of biomass !<BR>)";
inline constexpr std::string_view kNitrateExceeds =
    R"(The concentration of nitrate in the effluent exceeds the set-point.<BR>)";
inline constexpr std::string_view kIncreaseDenitShare =
    R"(You should increase the denitrification share.<BR>)";
inline constexpr std::string_view kIncreaseRecirculation =
    R"(The internal recirculation should be increased.<BR>)";
inline constexpr std::string_view kExternalCarbon =
    R"(External carbon-addition should be provided.<BR>)";
inline constexpr std::string_view kDenitCapacityHigh =
    R"(The denitrification capacity is higher than required.<BR>)";
inline constexpr std::string_view kDenitShareReducible =
    R"(The denitrification share can be reduced.<BR>)";

// "PV": phosphorus shortage, anaerobic tank, effluent phosphorus.
inline constexpr std::string_view kPhosphorusShortage =
    R"(Not enough phosphorus<br>for forming of biomass !<BR>)";
inline constexpr std::string_view kAnaerobicTankSmall =
    R"(The volume of the anaerobic tank ist insufficient.<BR>)";
inline constexpr std::string_view kPhosphorusExceeds =
    R"(The concentration of phosphorus in the effluent exceeds the set-point.<BR>)";

// "TTS", "SF": sludge age and safety factor, with their remedies.
inline constexpr std::string_view kSludgeAgeLow =
    R"(The sludge age is insufficient! Possible steps:<BR>)";
inline constexpr std::string_view kSafetyFactorLow =
    R"(The safety factor is too low ! Possible steps:<BR>)";
inline constexpr std::string_view kRemedyVolume =
    R"(- Increase<A HREF="VBB">&nbsp;volume&nbsp;</A>of biological reactor.<BR>)";
inline constexpr std::string_view kRemedySolids =
    R"(- Increase<A HREF="TSZN">dry matter suspended solids </A> in the biological reactor.<BR>)";
inline constexpr std::string_view kRemedyDenitShare =
    R"(- Reduce <A HREF="VDV">denitrification share</A>.<BR>)";
inline constexpr std::string_view kRemedyAnaerobicRecirculation =
    R"(- Recirculation through the anaerobic tank.<br>)";

// "PH": alkalinity and pH.
inline constexpr std::string_view kAlkalinityLow =
    R"(The alkalinity is (temporary) too low,<BR>addition of alkalines should be provided !<BR>)";
inline constexpr std::string_view kPhLow =
    R"(The pH-value in the activated sludge tank is (temporary) too low,<BR>addition of alkalines should be provided !<BR>)";

// "TE": solids at the tank bottom and in the return sludge (TSBS, TSRS).
inline constexpr std::string_view kBottomAndReturnSolids =
    R"(Dry matter suspended solids at the bottom of tank: SS<SUB>BS</SUB>=%5.2f kg/m³<BR>Dry matter suspended solids in the return sludge: SS<SUB>RS</SUB>=%5.2f kg/m³<BR>)";
inline constexpr std::string_view kThickeningTime =
    R"(Thickening time should be reduced or SSeat should be increased.<BR>)";

// "ANB": surface area (ANB, qA, qSV), then the permitted loadings (_qSV, _qA).
inline constexpr std::string_view kSurfaceArea =
    R"(The chosen surface area A<SUB>ST</SUB>=%5.0f m² leads to a <BR>surface overflow rate q<SUB>A</SUB>=%5.2f m/h and a <BR>sludge volume load q<SUB>SV</SUB>=%5.0f l/(m²*h)<BR>)";
inline constexpr std::string_view kSludgeVolumeLoadKept =
    R"(The permitted sludge volume load of q<SUB>SV</SUB>=%5.0f l/(m²*h) is kept.<BR>)";
inline constexpr std::string_view kSludgeVolumeLoadExceeded =
    R"(The permitted sludge volume load of q<SUB>SV</SUB>=%5.0f l/(m²*h) is exceeded,<BR> reduce <A HREF="QZN">Q<SUB>IST</SUB></A> and/or <A HREF="TSZN">SS<SUB>AT</SUB></A> !<BR>)";
inline constexpr std::string_view kOverflowRateKept =
    R"(The permitted surface overflow rate of q<SUB>A</SUB>=%5.2f m/h is kept.<BR>)";
inline constexpr std::string_view kOverflowRateExceeded =
    R"(The permitted surface overflow rate of q<SUB>A</SUB>=%5.2f m/h is exceeded,<BR>reduce <A HREF="QZN">Q<SUB>IST</SUB></A> !<BR>)";

// "HNB": depth and hopper slope of the settling tank.
inline constexpr std::string_view kHopperSlopeSmall =
    R"(Small hopper slope, scraper should be provided !<BR>)";
inline constexpr std::string_view kHopperSlopeTooSmall = R"(Slope of hopper is too small !<BR>)";
inline constexpr std::string_view kHopperDepthInsufficient =
    R"(Depth of tank is insufficient, increase diameter or number of tanks<BR>)";
inline constexpr std::string_view kDepthLimiting =
    R"(Depth of tank is limiting, increase h<SUB>ges</SUB>rsp. reduce<A HREF="QZN">Q<SUB>IST</SUB></A> and/or <A HREF="TSZN">TS<SUB>ZN</SUB></A> !<BR>)";
inline constexpr std::string_view kLimitsChanged =
    R"(Limits are changed due to the chosen tank-geometry:<BR>This leads to lower values for the permitted surface<BR>overflow rate and/or sludge volume load.<BR>Modification of relevant input values is required !<BR>)";
inline constexpr std::string_view kGeometryPermitsMore =
    R"(The chosen geometry of tank permits higher values for the<BR>surface overflow rate and/or sludge volume load.<BR>Modification of input values is possible, but leads to deeper tanks !<BR>)";

// "QSR": solids balance of the scraper.
inline constexpr std::string_view kSolidsBalanceFulfilled =
    R"(The solids balance is fulfilled.<BR>)";
inline constexpr std::string_view kSolidsBalanceNotFulfilled =
    R"(The solids balance is not fulfilled.<BR>)";

// "OV": oxygen demand on BOD basis against COD basis.
inline constexpr std::string_view kOxygenDemandDiffers =
    R"(The difference between OU<SUB>d,C,BOD</SUB> und OU<SUB>d,C,COD</SUB> amounts to more than 5%<BR>)";
inline constexpr std::string_view kCodCalculationAdvised =
    R"(An additional calculation based on COD should be performed.<BR>)";

}  // namespace sedrano::advicetext
