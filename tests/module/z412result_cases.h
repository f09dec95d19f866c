// The formatted result lines of the wizard pages, typed by hand from the
// worksheet's description of each page's loading and live results (never
// read from the form's result rows): the page, the line's name and the
// picture its number is shown with.
//
// A line that shows "-" or another text by the process (the recirculation,
// cascade and cycle-time lines of pages 11, 15 and 16) is its page's own
// step and stands in the page tests.
#pragma once

namespace sedrano::test {

struct ResultLineCase {
    int page;            // wizard page index
    const char* line;    // object name of the result text
    const char* format;  // printf-style picture of its number
};

inline constexpr ResultLineCase kResultLineCases[] = {
    // Page 11, nitrogen balance: filled by loading.
    {11, "stN0ges0", "%4.1f"},
    {11, "stNues0", "%4.1f"},
    {11, "stN0ges1", "%4.1f"},
    {11, "stNues1", "%4.1f"},
    {11, "stSNO3zb1", "%4.1f"},
    {11, "stN0ges2", "%4.1f"},
    {11, "stSNO3ZB2", "%4.1f"},
    // Page 11, live: carbon removal, nitrification, and nitrification with
    // denitrification.
    {11, "stSNH4an0", "%4.1f"},
    {11, "stCorgNan0", "%4.1f"},
    {11, "stSNH4AN1", "%4.1f"},
    {11, "stCorgNan1", "%4.1f"},
    {11, "stNn1", "%4.1f"},
    {11, "stSNO3an_1", "%4.1f"},
    {11, "stExtCSB", "%4.0f"},
    {11, "stSNH4AN2", "%4.1f"},
    {11, "stCorgNan2", "%4.1f"},
    {11, "stNues2", "%4.1f"},
    {11, "stNN2", "%4.1f"},
    {11, "st_SNO3an", "%4.1f"},
    {11, "st_SNO3d", "%4.1f"},
    {11, "stSNO3AN2", "%4.1f"},
    {11, "st_DeniKap", "%5.3f"},
    {11, "stDeniKap", "%5.3f"},

    // Page 12, phosphorus: the influent's phosphorus by loading, then the
    // biological and the precipitation sheet.
    {12, "stCPzb_0", "%5.2f"},
    {12, "stCPzb_1", "%5.2f"},
    {12, "stXPBM_0", "%5.2f"},
    {12, "stXPBioP_0", "%5.2f"},
    {12, "stSPO4an_0", "%5.2f"},
    {12, "stXPBM_1", "%5.2f"},
    {12, "stXPBioP_1", "%5.2f"},
    {12, "stSPO4an_1", "%5.2f"},
    {12, "stPF_1", "%5.2f"},
    {12, "stFM_1", "%5.1f"},

    // Page 13, sludge age and volume.
    {13, "stTSBB", "%5.2f"},
    {13, "st_SF", "%4.2f"},
    {13, "st_TTS", "%4.2f"},
    {13, "stTTS", "%4.2f"},
    {13, "stSF", "%4.2f"},
    {13, "stVN0", "%6.0f"},
    {13, "stVD0", "%6.0f"},
    {13, "stOCAS", "%5.1f"},
    {13, "stUesC", "%6.0f"},
    {13, "stUesX", "%6.0f"},
    {13, "stUesP", "%6.0f"},
    {13, "stUesF", "%6.0f"},
    {13, "stUes", "%6.0f"},

    // Page 14, operation at the lowest temperature.
    {14, "stSNO3an1", "%5.1f"},
    {14, "stSPO4an1", "%5.2f"},
    {14, "stTTS1", "%5.2f"},
    {14, "stSF1", "%5.2f"},
    {14, "stVN1", "%6.0f"},
    {14, "stVD1", "%6.0f"},

    // Pages 15 and 16, highest temperature and special load.
    {15, "stExtCSB2", "%4.0f"},
    {15, "stSNO3an_2", "%5.1f"},
    {15, "stSPO4an2", "%5.2f"},
    {15, "stTTS2", "%5.2f"},
    {15, "stSF2", "%5.2f"},
    {15, "stVN2", "%6.0f"},
    {15, "stVD2", "%6.0f"},
    {16, "stExtCSB3", "%4.0f"},
    {16, "stSNO3an3", "%5.1f"},
    {16, "stSPO4an3", "%5.2f"},
    {16, "stTTS3", "%5.2f"},
    {16, "stSF3", "%5.2f"},
    {16, "stVN3", "%6.0f"},
    {16, "stVD3", "%6.0f"},
};

}  // namespace sedrano::test
