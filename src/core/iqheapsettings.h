#pragma once

#include <QtGlobal>

// How the process's heap hands out and keeps memory, set once when the
// program starts, before any thread allocates.
//
// glibc gives every thread a heap of its own and keeps what is freed there
// for that thread: a batch's lanes each sit on tens of megabytes no memory
// budget sees, and fresh memory faults in page by page. Threads sharing one
// heap reuse each other's freed pictures, so a budget is what is held; and
// pictures below 128 MB (a 24-megapixel picture is 96 MB) come from that
// heap, where what is freed stays for the next picture instead of being
// unmapped and faulted in again. Measured: 20 such JPEGs written as TIFFs
// take 2.9-3.4 s this way, 4.6-5.4 s with the limit at 64 MB; 40 photos
// made into small VovU files take 13 s of processor time with these
// settings and 19 s without, and a batch of every kind of file peaks at
// 427-433 MB with them and 440-485 MB without.
namespace IQHeapSettings {

void apply();

// Gives the heap's free pages back to the system when the heap has grown
// past heapBytes (0: whatever its size); true when it did. Pictures of many
// sizes leave holes in the kept heap that larger ones do not fit in, so it
// grows past what is held: a batch of every kind of file peaked at 370-500 MB
// with its budget of 280 MB, and at 320-375 MB when trimmed each time it has
// grown past the budget.
bool returnFreePages(qint64 heapBytes = 0);

} // namespace IQHeapSettings
