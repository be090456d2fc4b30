#pragma once

// A device that knows whether its reader has been told to stop: a handler
// whose work does not go through the device's reads (a child process) asks
// it while it waits.
class IQStopSource
{
public:
    virtual ~IQStopSource() = default;
    virtual bool stopRequested() const = 0;
};
