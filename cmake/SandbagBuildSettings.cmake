# Addresses the platform services reach: build settings, empty by default, so
# a build that sets none makes no request (it logs that, and the built-in
# defaults apply). Each is scheme and host, or a whole address where noted.
set(SANDBAG_REMOTE_CONFIG_HOST "" CACHE STRING
    "Host of the per-version remote settings file /VersionControl/<version>.json, e.g. https://bucket.example.com")
set(SANDBAG_NETWORK_TIME_HOST "" CACHE STRING "Host of the network-time page /cgi-bin/gts/time5a.pr?a=1")
set(SANDBAG_REACHABILITY_URL "" CACHE STRING "A public page fetched to test reachability (whole address)")

function(sandbag_apply_build_settings)
  target_compile_definitions(services PRIVATE
    SANDBAG_REMOTE_CONFIG_HOST="${SANDBAG_REMOTE_CONFIG_HOST}"
    SANDBAG_NETWORK_TIME_HOST="${SANDBAG_NETWORK_TIME_HOST}"
    SANDBAG_REACHABILITY_URL="${SANDBAG_REACHABILITY_URL}")
endfunction()
