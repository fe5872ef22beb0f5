/*
 * Keeps a recency list and a key index into it, changed together: a hit moves its entry to the
 * front and eviction takes the back.
 */
#include "programas/escritorio/cache_texturas.h"

namespace salud::escritorio {

const textura_medida* cache_texturas::buscar(const std::string& clave) {
    const auto it = indice_.find(clave);
    if (it == indice_.end()) return nullptr;
    orden_.splice(orden_.begin(), orden_, it->second);
    return &it->second->second;
}

const textura_medida& cache_texturas::guardar(const std::string& clave, textura_medida t) {
    if (const auto it = indice_.find(clave); it != indice_.end()) {
        orden_.erase(it->second);
        indice_.erase(it);
    }
    // Room is made before inserting, so the returned reference stays valid even with capacity 0.
    while (!orden_.empty() && orden_.size() >= capacidad_) {
        indice_.erase(orden_.back().first);
        orden_.pop_back();
    }
    orden_.emplace_front(clave, std::move(t));
    indice_[clave] = orden_.begin();
    return orden_.front().second;
}

void cache_texturas::vaciar() {
    indice_.clear();
    orden_.clear();
}

}  // namespace salud::escritorio
