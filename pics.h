// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// pics: operations on character pictures.
//
// A picture is a std::vector<std::string>, one string per line, top to
// bottom. Lines may differ in length; a picture with no lines and a line with
// no characters are both valid pictures.
//
// Lengths are bytes, not characters: a tab, a NUL and each byte of a UTF-8
// sequence count as one column each. Nothing is expanded or measured for
// display, and there is no limit on the length of a line.
//
// Every operation takes its pictures by const reference and returns a new
// picture by value. None changes its arguments or keeps a reference to them,
// so one picture may be passed as both arguments of a call, and results
// compose freely: pics::hcat(pics::frame(p), p).
//
// The operations are in namespace pics. They are also declared under their
// global names of pics 1.0, so that a program written for 1.0 builds and runs
// unchanged, unless the program defines PICS_NO_GLOBAL_NAMES before it
// includes this header. Then its own global width, frame, vcat and hcat,
// functions (of the library's types too) or variables, are its own, and the
// library never calls them.
//
// With the global names declared, `using namespace pics;` makes an
// unqualified width(p) ambiguous, a compile error: call pics::width(p), or
// say `using pics::width;` in a function, which works either way.
//
// Time is linear in the size of the arguments and the result, and the only
// memory taken is the result's own: one allocation for its array of lines
// (none for a result without lines), and one for each line too long for the
// string's own buffer, nothing copied on the side. How long a line fits there
// depends on the standard library: 15 bytes in libstdc++ and Microsoft's, on
// 32 and 64 bits alike; in libc++, 22 on 64 bits and 10 on 32.
//
// The only failure is running out of memory, reported as std::bad_alloc.
// The guarantee is strong: the arguments are untouched and nothing leaks.
// There is no shared state, so calls may run on several threads at once as
// long as no thread changes a picture that another call is reading.

#ifndef PICS_H
#define PICS_H

#include <string>
#include <vector>

// The version of this library, by the rules of Semantic Versioning: a
// program built against one major version works with any later minor or
// patch version of it.
#define PICS_VERSION_MAJOR 1
#define PICS_VERSION_MINOR 1
#define PICS_VERSION_PATCH 0

// A shared pics on Windows exports its operations from its DLL, and a program
// that uses it imports them; everywhere else the declarations are plain.
// PICS_SHARED is defined for both, PICS_BUILDING for the DLL's own sources.
#if defined(_WIN32) && defined(PICS_SHARED)
#ifdef PICS_BUILDING
#define PICS_API __declspec(dllexport)
#else
#define PICS_API __declspec(dllimport)
#endif
#else
#define PICS_API
#endif

namespace pics {

// Returns the length of the longest line of `v`.
//
//   width({"this is an", "to"}) == 10
//   width({})                   == 0
//   width({"", ""})             == 0
PICS_API std::string::size_type width(const std::vector<std::string>& v);

// Returns `v` inside a border of asterisks, one space clear of it on the left
// and right. Every line of the result is width(v) + 4 long: shorter lines are
// padded with spaces on the right.
//
//   frame({"ab", "c"}) == {"******",
//                          "* ab *",
//                          "* c  *",
//                          "******"}
//   frame({})          == {"****", "****"}
//   frame({""})        == {"****", "*  *", "****"}
PICS_API std::vector<std::string> frame(const std::vector<std::string>& v);

// Returns the lines of `top` followed by the lines of `bottom`, unchanged:
// nothing is padded or aligned.
//
//   vcat({"ab"}, {"c", "def"}) == {"ab", "c", "def"}
//   vcat({}, {"c"})            == {"c"}
PICS_API std::vector<std::string> vcat(const std::vector<std::string>& top,
                                       const std::vector<std::string>& bottom);

// Returns `left` beside `right`, tops aligned, as many lines as the taller of
// the two. Each line is the line of `left` padded with spaces to width(left)
// + 1, then the line of `right`; a picture that has run out of lines gives
// empty ones. The padding stays even where `right` has no line.
//
//   hcat({"ab", "c"}, {"x", "y", "z"}) == {"ab x",
//                                          "c  y",
//                                          "   z"}
//   hcat({"ab", "c"}, {"x"})           == {"ab x", "c  "}
//   hcat({}, {"x"})                    == {" x"}
PICS_API std::vector<std::string> hcat(const std::vector<std::string>& left,
                                       const std::vector<std::string>& right);

}  // namespace pics

#ifndef PICS_NO_GLOBAL_NAMES
// The operations under their global names of pics 1.0: each does what its
// namesake in pics does.
PICS_API std::string::size_type width(const std::vector<std::string>& v);
PICS_API std::vector<std::string> frame(const std::vector<std::string>& v);
PICS_API std::vector<std::string> vcat(const std::vector<std::string>& top,
                                       const std::vector<std::string>& bottom);
PICS_API std::vector<std::string> hcat(const std::vector<std::string>& left,
                                       const std::vector<std::string>& right);
#endif

#endif  // PICS_H
