// The only file that knows where it was built, so that all the others can be cached across checkouts.

namespace engine::detail {

extern const char* const kBuildContentFolder = TIBLO_CONTENT_FOLDER;
extern const char* const kBuildBakedFolder = TIBLO_BAKED_FOLDER;

}  // namespace engine::detail
