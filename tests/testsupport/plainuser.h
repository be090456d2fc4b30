#pragma once

// As root every folder is writable to access(): a test that checks the
// "folder not writable" branch takes a plain user's identity for the check,
// and gives root back afterwards. The folder checked and its parents must be
// reachable by that user (0755).

#include <unistd.h>

class PlainUser
{
public:
    PlainUser()
    {
        if (geteuid() != 0)
            return;
        dropped = setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
        usable = dropped;
    }
    ~PlainUser()
    {
        if (dropped) {
            (void)setresuid(0, 0, 0);
            (void)setresgid(0, 0, 0);
        }
    }
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

    bool ok() const { return usable; }

private:
    bool dropped = false;
    bool usable = geteuid() != 0;
};
