# Read by cpack before it makes a package, so that no setting of the machine
# that packs it shows in the package: every time stamp is SOURCE_DATE_EPOCH
# (the one cpack is run with, else the one of the build), and the zip's
# DOS times, which are local times, are those of UTC.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_RFCALC_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RFCALC_SOURCE_DATE_EPOCH}")
endif()
set(ENV{TZ} UTC0)
