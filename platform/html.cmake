# The page cleaner: any HTML parsed by libxml2, kept to Qt's rich-text subset
# with every value bounded, and written anew in one canonical form.
find_package(LibXml2 REQUIRED)
sedrano_plain_library(platform_html
  SOURCES
    html/cleanpage.cpp
    html/pagecss.cpp
    html/pageguard.cpp
    html/pageparse.cpp
    html/pagetext.cpp
    html/pagetree.cpp
    html/pagevalues.cpp
  DEPS LibXml2::LibXml2)
