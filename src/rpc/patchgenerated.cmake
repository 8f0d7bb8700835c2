# Holds two generated behaviours to what both peers rely on; run after every
# `thrift --gen cpp`. Each edit names the exact text it expects and how often, so a
# generator that writes anything else fails the build here instead of shipping
# clients that silently read past a wrong reply or log a password.
#
#   cmake -DSERVICE_SOURCE=<Svc.cpp> -DMETHOD_COUNT=<n> [-DTYPES_SOURCE=<X_types.cpp>]
#         -P patchgenerated.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SERVICE_SOURCE OR NOT METHOD_COUNT)
  message(FATAL_ERROR "patchgenerated: SERVICE_SOURCE and METHOD_COUNT are required")
endif()

set(throw_invalid_data "throw ::apache::thrift::protocol::TProtocolException(::apache::thrift::protocol::TProtocolException::INVALID_DATA);")

# Replaces every <anchor> in <content_var> by <replacement>; fails unless it occurs
# exactly <expected> times.
function(replace_counted content_var anchor replacement expected what)
  string(LENGTH "${${content_var}}" before_len)
  string(REPLACE "${anchor}" "" stripped "${${content_var}}")
  string(LENGTH "${stripped}" stripped_len)
  string(LENGTH "${anchor}" anchor_len)
  math(EXPR found "(${before_len} - ${stripped_len}) / ${anchor_len}")
  if(NOT found EQUAL expected)
    message(FATAL_ERROR
      "patchgenerated: ${what}: expected ${expected} anchors, found ${found} in ${SERVICE_SOURCE} ${TYPES_SOURCE}.\n"
      "The generator's output changed; re-check the edit before building.")
  endif()
  string(REPLACE "${anchor}" "${replacement}" patched "${${content_var}}")
  set(${content_var} "${patched}" PARENT_SCOPE)
endfunction()

file(READ "${SERVICE_SOURCE}" service)

# Synchronous client: a reply of another type or under another name is skipped whole
# and then refused, so the stream stays in step and no result is read from the next
# message. Both checks of every receive half end in this block (two per method).
set(sync_anchor
"    iprot_->skip(::apache::thrift::protocol::T_STRUCT);
    iprot_->readMessageEnd();
    iprot_->getTransport()->readEnd();
  }
")
set(sync_patched
"    iprot_->skip(::apache::thrift::protocol::T_STRUCT);
    iprot_->readMessageEnd();
    iprot_->getTransport()->readEnd();
    ${throw_invalid_data}
  }
")
math(EXPR sync_expected "2 * ${METHOD_COUNT}")
replace_counted(service "${sync_anchor}" "${sync_patched}" ${sync_expected} "synchronous client reply checks")

# Concurrent client: the generator already refuses a wrong name but reads on after a
# message of the wrong type; refuse it as well, leaving the sentry uncommitted.
set(concurrent_anchor
"      if (mtype != ::apache::thrift::protocol::T_REPLY) {
        iprot_->skip(::apache::thrift::protocol::T_STRUCT);
        iprot_->readMessageEnd();
        iprot_->getTransport()->readEnd();
      }
")
set(concurrent_patched
"      if (mtype != ::apache::thrift::protocol::T_REPLY) {
        iprot_->skip(::apache::thrift::protocol::T_STRUCT);
        iprot_->readMessageEnd();
        iprot_->getTransport()->readEnd();
        ${throw_invalid_data}
      }
")
replace_counted(service "${concurrent_anchor}" "${concurrent_patched}" ${METHOD_COUNT} "concurrent client reply type check")

file(WRITE "${SERVICE_SOURCE}" "${service}")

# Text form of the two login records: a fixed mask stands for the password, whatever
# it holds, so no log can show it.
if(TYPES_SOURCE)
  file(READ "${TYPES_SOURCE}" types)
  replace_counted(types
    "out << \", \" << \"m_password=\" << to_string(m_password);"
    "out << \", \" << \"m_password=\" << \"******\";"
    2 "password text form")
  file(WRITE "${TYPES_SOURCE}" "${types}")
endif()
