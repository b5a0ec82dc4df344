#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Loads or drops a sheet of frames, without counting. Live sprites keep their picture, and a frame
/// that is asked for while its sheet is unloaded loads the sheet again.
void loadSheet(const std::string& path);
void unloadSheet(const std::string& path);

/// Whether a frame or file of this name exists; asking is no error.
bool pictureExists(const std::string& picture);
Size pictureSize(const std::string& picture);

/// Takes a picture file out of the cache: its texture goes with the last node that shows it.
void uncachePicture(const std::string& file);
/// Frees the textures that no node shows and no loaded sheet holds.
void dropUnusedTextures();
/// Forgets every sheet and texture, and the index of frames.
void dropAllPictures();

}  // namespace engine
