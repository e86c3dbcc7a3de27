// Who makes Hushvale and where to reach them: the about box and the version
// resource both take these, so they are written once, here. The resource
// compiler reads the plain definitions; the program the constants below.
#pragma once

#define HUSHVALE_PRODUCT "Hushvale"
#define HUSHVALE_MAKER "Pellicot"
#define HUSHVALE_VERSION "1.0.0"
#define HUSHVALE_VERSION_NUMBERS 1, 0, 0, 0
#define HUSHVALE_EMAIL "support@example.com"
#define HUSHVALE_WEB_SITE "https://example.com/hushvale"

#ifndef RC_INVOKED
constexpr const char* HushvaleProduct = HUSHVALE_PRODUCT;
constexpr const char* HushvaleMaker = HUSHVALE_MAKER;
constexpr const char* HushvaleVersion = HUSHVALE_VERSION;
constexpr const char* HushvaleEmail = HUSHVALE_EMAIL;
constexpr const char* HushvaleWebSite = HUSHVALE_WEB_SITE;
#endif
