# Read by cpack before it makes a package. The time stamps in the package are
# SOURCE_DATE_EPOCH: the one cpack is run with, else the one of the build.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RFCALC_SOURCE_DATE_EPOCH}")
endif()
