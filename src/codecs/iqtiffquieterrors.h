#pragma once

// While one lives on a thread, what libtiff reports there through its
// process-wide handlers is not printed: Qt's TIFF writer opens its files with
// no handlers of their own, and a write that a stop refused is no error.
// Other threads, and this one before and after, print as before.
class IQTiffQuietErrors
{
public:
    IQTiffQuietErrors();
    ~IQTiffQuietErrors();
    IQTiffQuietErrors(const IQTiffQuietErrors&) = delete;
    IQTiffQuietErrors& operator=(const IQTiffQuietErrors&) = delete;

private:
    bool outer;
};
