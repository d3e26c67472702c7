#include "local/tls.h"

#include <array>

#include <fmt/ranges.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "base/fatal.h"

namespace local {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> self_signed(EVP_PKEY* key, const std::vector<std::string>& hosts) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, key);

    X509_NAME* const name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, base::as_bytes("Tarnel").data(), -1, -1, 0);
    X509_set_issuer_name(x509, name);

    const std::string names = fmt::format("DNS:{}", fmt::join(hosts, ",DNS:"));
    const Owned<X509_EXTENSION> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
    X509_add_ext(x509, extension.get(), -1);
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::string pem_of(X509* certificate) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return std::string(text, size);
}

// OpenSSL works between two buffers here, and the stream below does all the waiting.
class TlsStream final : public net::Stream {
public:
    TlsStream(SSL_CTX* context, std::unique_ptr<net::Stream> below)
        : ssl_(SSL_new(context), SSL_free), below_(std::move(below)) {
        SSL_set_bio(ssl_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_accept_state(ssl_.get());
    }

    net::IoResult<std::size_t> read(std::span<std::uint8_t> into) override {
        std::size_t size = 0;
        ERR_clear_error();
        while (SSL_read_ex(ssl_.get(), into.data(), into.size(), &size) != 1) {
            const bool hungry = SSL_get_error(ssl_.get(), 0) == SSL_ERROR_WANT_READ;
            TRY(flush());
            const std::size_t arrived = hungry ? TRY(below_->read(buffer_)) : 0;
            if (arrived == 0) return 0;
            BIO_write_ex(SSL_get_rbio(ssl_.get()), buffer_.data(), arrived, &size);
        }
        return size;
    }

    net::IoResult<void> write(base::ByteView bytes) override {
        std::size_t size = 0;
        if (SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &size) == 1) return {};
        return base::fail(net::IoError{net::IoError::Kind::BrokenPipe, "the TLS session has ended"});
    }

    net::IoResult<void> flush() override {
        std::size_t size = 0;
        while (BIO_read_ex(SSL_get_wbio(ssl_.get()), buffer_.data(), buffer_.size(), &size) == 1) {
            TRY(below_->write(std::span(buffer_).first(size)));
        }
        return below_->flush();
    }

    void hurry(net::Clock::duration wait) override { below_->hurry(wait); }
    net::Waker waker() override { return below_->waker(); }
    bool settle(net::Clock::duration limit) override { return flush() && below_->settle(limit); }

private:
    Owned<SSL> ssl_;
    std::unique_ptr<net::Stream> below_;
    std::array<std::uint8_t, 16 << 10> buffer_;
};

}  // namespace

Certificate::Certificate(const std::vector<std::string>& hosts)
    : context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = self_signed(key.get(), hosts);
    if (SSL_CTX_use_cert_and_key(context_.get(), certificate.get(), key.get(), nullptr, 1) != 1) {
        base::fatal("could not make a certificate");
    }
    pem_ = pem_of(certificate.get());
}

std::unique_ptr<net::Stream> Certificate::secure(std::unique_ptr<net::Stream> stream) const {
    return std::make_unique<TlsStream>(context_.get(), std::move(stream));
}

}  // namespace local
