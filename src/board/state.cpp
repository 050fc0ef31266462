#include "board/board.h"

// Per thread, so that threads can generate at once; 3.9 KB of each thread's thread-local block.
constinit thread_local BoardState board = {};
