#pragma once

#include <QString>
#include <QTextDocument>

// A tool tip that shows the text as it stands: file names on Linux may hold
// '<' and '>', which QToolTip would otherwise take for markup.
inline QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
