#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The outcome of renaming or copying one file in a batch rename.
struct RenameResult
{
    QString source; // the path before the operation
    QString target; // the renamed file or the copy
    int mode = 0; // 0 renamed in place, anything else copied into a folder
    bool success = false;
    // Why it failed, in the system's error number (ENOENT: the file went;
    // ENAMETOOLONG: its new name is too long; EEXIST: its new name was taken;
    // any other: the folder or disk refused the rename); 0 when not known.
    int error = 0;
    // Set when the rename stopped because another program moved or deleted
    // a folder of it: that folder, as the caller gave it. target then says
    // where the file is now (in the folder's new place when it was found).
    QString goneFolder = QString();
};

Q_DECLARE_METATYPE(RenameResult)
