#pragma once

#include <sys/types.h>

// True when the file system on device is best read one request at a time: a
// rotational disk or an optical drive (sr*) by the block layer's own account
// (queue/rotational). A file system without a block device of its own (tmpfs,
// NFS) is looked up through its mount source; one with no device behind it at
// all is not rotational. A block device whose kind cannot be found out counts
// as rotational.
bool IsRotationalDevice(dev_t device);
