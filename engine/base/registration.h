#pragma once

// Runs an expression before main(), which is how classes and hooks announce themselves without a shared list.
// The expression must only add to a table: nothing else is ready yet.

#define ENGINE_DETAIL_JOIN2(a, b) a##b
#define ENGINE_DETAIL_JOIN(a, b) ENGINE_DETAIL_JOIN2(a, b)
#define ENGINE_REGISTER(...) \
    [[maybe_unused]] static const bool ENGINE_DETAIL_JOIN(registered, __COUNTER__) = ((__VA_ARGS__), true)
