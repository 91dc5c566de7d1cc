// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Gives the program a standard output that takes the first block, then fails
// without a word in errno, as a stream may: it only refuses the bytes. The
// flush that ends the first block succeeds and leaves errno set, as a call
// that succeeds may, so that errno as it is when the next write fails names
// an error that never happened. Only a test build of the program links this.

#include <cerrno>
#include <ios>
#include <iostream>
#include <streambuf>

namespace {

class FailsAfterFirstFlush : public std::streambuf {
public:
    explicit FailsAfterFirstFlush(std::streambuf* out) : out_(out) {}

protected:
    int_type overflow(int_type c) override
    {
        if (failing_) {
            return traits_type::eof();
        }
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        return out_->sputc(traits_type::to_char_type(c));
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        return failing_ ? 0 : out_->sputn(s, n);
    }

    int sync() override
    {
        const int ret = out_->pubsync();
        failing_ = true;
        errno = ENOENT;
        return ret;
    }

private:
    std::streambuf* out_;
    bool failing_ = false;
};

FailsAfterFirstFlush output(std::cout.rdbuf());
const bool installed = (std::cout.rdbuf(&output), true);

}  // namespace
