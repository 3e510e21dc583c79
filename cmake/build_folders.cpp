// The only file that knows where it was built, so that all the others can be cached across checkouts.

namespace engine::detail {

extern const char* const kBuildContentFolder = TIBLO_CONTENT_FOLDER;
extern const char* const kBuildBakedFolder = TIBLO_BAKED_FOLDER;
extern const char* const kDataBesideProgram = TIBLO_DATA_BESIDE_PROGRAM;
extern const char* const kInstalledData = TIBLO_INSTALLED_DATA;

}  // namespace engine::detail
