#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

struct IQConvertSettings;
enum class IQOutputFormat : int;
class QWidget;

// What an export left in its output folder: the
// folder is listed before the job, and every file of the output suffix that
// is new or changed afterwards counts as written. Also words the reason a
// source was not converted and shows the outcome to the user.
class IQOutputReport
{
    Q_DECLARE_TR_FUNCTIONS(IQOutputReport)

public:
    IQOutputReport(const QString& folder, const QString& suffix);

    // Paths written since construction, oldest first.
    QStringList writtenFiles() const;

    // Why a source gave no output in this format, as far as can be told
    // after the fact: unreadable, a format with no writer, too small for
    // GIF, or not writable. outputSize: the size that would have been
    // written, when known; source may be empty when the image came from memory.
    static QString failureReason(const QString& source, const QSize& outputSize, IQOutputFormat format);
    // The size a source gives after the settings, or an invalid size when unreadable.
    static QSize convertedSize(const QString& source, const IQConvertSettings* settings);

    // One line per failure, "name: reason".
    static QString failureLine(const QString& path, const QString& reason);

    // An information box, or a warning when anything failed. The failures
    // are listed in the box itself (the first ones) and all in its details.
    static void show(QWidget* parent, const QString& text, const QStringList& failures);

private:
    QString folder;
    QString suffix;
    QHash<QString, QDateTime> before;
};
