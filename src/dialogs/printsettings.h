#pragma once

#include <QString>

// The print choices the editing screen keeps from one print dialog to the next.
struct PrintSettings
{
    QString printerName;  // empty: the system's default printer
    bool preferPdf = false;  // focus the PDF button when printers exist
    bool colorMode = true;  // initial choice: true colour, false grayscale
    bool landscape = false;
    bool fitToPage = true;
};
