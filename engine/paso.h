// A step of the game: a procedure that may have to wait for the player's
// side. It runs at once, as an ordinary call, until it shows an event that
// is not answered at once; it then suspends, and its caller with it, until
// the answer arrives (Playing::Responde). Where every event is answered at
// once nothing ever suspends and a step is just a call.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace quelva {

class Playing;

namespace detalle {

// The frames of the steps. A hand runs some hundred steps, one frame each,
// and a frame lives no longer than the move that made it: frames that end
// are kept on a list by their size, on the thread that runs the game, and
// the next steps take them from there instead of from the allocator.
void* TomaMarco(std::size_t n);
void DejaMarco(void* p, std::size_t n) noexcept;

// Who keeps a step that suspended with nobody waiting for it: the engine.
struct PromesaBase;
void AdoptaRaiz(Playing& motor, std::coroutine_handle<> h, PromesaBase& p);
void SueltaRaiz(Playing& motor, std::coroutine_handle<> h);

struct PromesaBase {
  Playing* motor = nullptr;
  std::coroutine_handle<> continuacion;
  std::exception_ptr fallo;
  // A caller is suspended on this step and owns it.
  bool esperado = false;
  // The engine keeps it: its first caller let it go while it waited.
  bool adoptado = false;
  // It has waited once: it no longer runs inside the call that started it.
  bool suspendido = false;
  // A failure left its first run: it reached its caller as an ordinary
  // call's would, and the frame goes with it.
  bool lanzado = false;

  static void* operator new(std::size_t n) { return TomaMarco(n); }
  static void operator delete(void* p, std::size_t n) noexcept { DejaMarco(p, n); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct Final {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      PromesaBase& p = h.promise();
      if (p.continuacion) return p.continuacion;
      if (p.adoptado) {
        // A root the engine kept: the engine lets go of it now it is over;
        // a failure in it is the engine's to report (see Playing::Responde).
        if (!p.fallo) {
          SueltaRaiz(*p.motor, h);
          h.destroy();
        }
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  Final final_suspend() noexcept { return {}; }
  // A failure before the step ever waited goes straight to its caller; one
  // after it resumed goes to whoever awaits it, or to the engine.
  void unhandled_exception() {
    if (!suspendido) {
      lanzado = true;
      throw;
    }
    fallo = std::current_exception();
  }
};

template <class T>
struct Promesa : PromesaBase {
  std::optional<T> valor;
  template <class U>
  void return_value(U&& v) {
    valor.emplace(std::forward<U>(v));
  }
};

template <>
struct Promesa<void> : PromesaBase {
  void return_void() noexcept {}
};

}  // namespace detalle

// A step called from outside the game may be let go of at once: if it is
// still waiting, the engine keeps it. Inside the game every step is awaited.
//
// A procedure that shows nothing on some path need not be a coroutine: it
// is a plain function returning a Paso, an empty one where it is over (a
// step with no frame, done from the start) or the step it ends with, which
// its caller then awaits in its place.
template <class T = void>
class Paso {
 public:
  struct promise_type : detalle::Promesa<T> {
    // Every step is a member of the engine or takes it first: the engine is
    // who keeps a waiting chain whose first caller did not wait for it.
    template <class... Args>
    explicit promise_type(Playing& motor, const Args&...) {
      this->motor = &motor;
    }
    Paso get_return_object() { return Paso(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  // A step that ran as a plain call and is over.
  Paso() noexcept
    requires std::is_void_v<T>
  = default;
  Paso(Paso&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Paso& operator=(Paso&&) = delete;

  // A step that still waits for an answer when its caller lets it go goes
  // to the engine, which resumes it.
  ~Paso() {
    if (!h_) return;
    auto& p = h_.promise();
    if (p.lanzado) return;
    if (p.esperado || h_.done()) {
      h_.destroy();
      return;
    }
    p.adoptado = true;
    detalle::AdoptaRaiz(*p.motor, h_, p);
  }

  // Whether the step has run to its end (it never waited, or was answered).
  bool Hecho() const { return !h_ || h_.done(); }

  // Awaited by another step: at once when this one is over, otherwise the
  // caller suspends until it is.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> quien) noexcept {
    quien.promise().suspendido = true;
    h_.promise().continuacion = quien;
    h_.promise().esperado = true;
    return std::noop_coroutine();
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>)
      if (!h_) return;
    auto& p = h_.promise();
    if (p.fallo) std::rethrow_exception(std::exchange(p.fallo, nullptr));
    if constexpr (!std::is_void_v<T>) return std::move(*p.valor);
  }

 private:
  explicit Paso(Handle h) : h_(h) {}
  Handle h_{};
};

}  // namespace quelva
