#pragma once
// The fixed texts of the help and extension panel's pages.

#include <QString>

namespace helptexts {

// HTML export page: what the export writes, and the browser option.
QString exportExplanation();   // Label301
QString browserNote();         // Label501

// Image page: what the page is for, and its three menu commands.
QString imagePageUse();        // Label26
QString imagePageSteps();      // Label17

// Operation guide: the purpose, the order of the work, and the guide proper.
QString guidePurpose();        // Label502
QString guideFlow();           // Label503
QString guide();               // Text501

} // namespace helptexts
