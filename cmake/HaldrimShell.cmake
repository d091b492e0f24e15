# Settings of the window's shell, fixed when the program is built.
set(HALDRIM_CAMPAIGN_SITE "https://velmoor.example.org" CACHE STRING
  "Base address of the campaign setting's web site, without a trailing slash")
set(HALDRIM_SIBLING_SITE "https://quillkeep.example.org" CACHE STRING
  "Base address of the sibling program's web site, without a trailing slash")

# Public, so the tests check the addresses of the configured sites.
target_compile_definitions(haldrim_ui PUBLIC
  HALDRIM_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  HALDRIM_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  HALDRIM_VERSION_PATCH=${PROJECT_VERSION_PATCH}
  HALDRIM_CAMPAIGN_SITE="${HALDRIM_CAMPAIGN_SITE}"
  HALDRIM_SIBLING_SITE="${HALDRIM_SIBLING_SITE}")

# The About box's legal notice is compiled in; editing it reconfigures.
set(notice_source ${PROJECT_SOURCE_DIR}/data/legal-notice.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notice_source})
file(READ ${notice_source} HALDRIM_LEGAL_NOTICE)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/LegalNoticeText.h.in ${generated}/ui/LegalNoticeText.h @ONLY)
target_include_directories(haldrim_ui PRIVATE ${generated})
