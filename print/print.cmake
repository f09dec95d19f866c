# Printing and print preview: the page renderer, print jobs, the progress form
# and the preview form.
sedrano_qt_library(print
  SOURCES
    pagecut.cpp
    pagenotes.cpp
    documentbounds.cpp
    pagedecor.cpp
    pagerenderer.cpp
    previewform.cpp
    previewicons.cpp
    previewlayout.cpp
    printjob.cpp
    progressform.cpp
  DEPS platform_qt resources_strings Qt6::Widgets Qt6::PrintSupport)
