#pragma once

// How the process's heap hands out and keeps memory, set once when the
// program starts, before any thread allocates.
//
// glibc gives every thread a heap of its own and keeps what is freed there
// for that thread: a batch's lanes each sit on tens of megabytes no memory
// budget sees, and fresh memory faults in page by page. Threads sharing one
// heap reuse each other's freed pictures, so a budget is what is held; and
// pictures below 64 MB come from that heap, where what is freed stays for
// the next picture instead of being unmapped and faulted in again. A batch
// of every kind of file measured 624-648 MB at its peak and 28-30 s of
// processor time this way, 828-935 MB and 34-36 s without.
namespace IQHeapSettings {

void apply();

} // namespace IQHeapSettings
