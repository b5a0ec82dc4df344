#pragma once

// What the fuzz targets of the game share: the packaged tables, a scratch writable folder, and a log that
// keeps nothing, since a hostile input is expected to be logged as an error.
namespace fuzz {

/// Idempotent; call it at the start of every input.
void prepareGame();

/// Ends the input as a frame ends, destroying the objects that lost their last reference.
void endInput();

}  // namespace fuzz
