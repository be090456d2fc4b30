#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The outcome of renaming or copying one file in a batch rename.
struct RenameResult
{
    QString source;        // the path before the operation
    QString target;        // the renamed file or the copy
    int mode = 0;          // 0 renamed in place, anything else copied into a folder
    bool success = false;
};

Q_DECLARE_METATYPE(RenameResult)
