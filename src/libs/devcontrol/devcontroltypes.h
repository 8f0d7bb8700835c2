#pragma once

// The sub-kind of an operation that a result carries to its listeners; -1 for plain
// results.
typedef int NOTIFY_TYPE;

constexpr NOTIFY_TYPE NotifyNone = -1;
