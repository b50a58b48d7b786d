#pragma once

// How many more fds the process may open: its soft limit less the fds open
// now (a large number when the limit is unlimited or the open ones cannot be
// counted).
long SpareFds();
