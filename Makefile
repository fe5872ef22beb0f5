# Las dos órdenes de siempre: `make run` abre la aplicación y `make test` pasa todas
# las pruebas. Ambas instalan antes lo que falte (scripts/preparar.sh).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_OPTS ?=
WEB ?= build-web
PUERTO ?= 8000
NAVEGADOR := pruebas/navegador

SAN ?= build-san

.PHONY: run test prueba-rapida comprobar-formato build preparar bench capturas web web-serve navegador medir-reposo sanitizadores formato clean

preparar:
	@scripts/preparar.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_OPTS)

build: preparar $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/salud

# El formato primero: es lo más rápido en fallar.
# Cada paso dice antes su etapa, para que un fallo (también en CI) diga en cuál fue.
test:
	@echo "==> etapa: formato"
	@$(MAKE) --no-print-directory comprobar-formato
	@echo "==> etapa: compilar (escritorio, núcleo y pruebas)"
	@$(MAKE) --no-print-directory build
	@echo "==> etapa: compilar el sitio web"
	@$(MAKE) --no-print-directory web
	@echo "==> etapa: CTest"
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	@echo "==> etapa: sanitizadores"
	@$(MAKE) --no-print-directory sanitizadores
	@echo "==> etapa: navegador"
	@$(MAKE) --no-print-directory navegador

comprobar-formato:
	@scripts/comprobar_formato.sh

# El bucle corto mientras se trabaja: compila y pasa solo CTest (sin el sitio web, los
# sanitizadores ni Chromium). Con el árbol ya compilado, menos de un minuto.
prueba-rapida: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Las pruebas del núcleo y de escenarios (pruebas_salud) con ASan y UBSan, en $(SAN):
# cualquier fuga, acceso fuera de límites o comportamiento indefinido las hace fallar.
# scripts/lsan.supp calla las fugas de las bibliotecas del sistema, no las nuestras.
sanitizadores: preparar
	@test -f $(SAN)/CMakeCache.txt || cmake -S . -B $(SAN) -DSALUD_SANITIZADORES=ON \
	  -DSALUD_ESCRITORIO=OFF $(CMAKE_OPTS)
	cmake --build $(SAN) -j$(JOBS) --target pruebas_salud
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(SAN)/pruebas_salud --gtest_brief=1

# La aplicación en el navegador (Emscripten): el sitio en $(WEB)/sitio y, con el gancho
# de pruebas, en $(WEB)/sitio-prueba. Emscripten necesita acorn de /usr/share/nodejs.
web:
	@scripts/preparar.sh paquetes-web.txt
	@test -f $(WEB)/CMakeCache.txt || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) \
	  -DSALUD_ESCRITORIO=OFF -DSALUD_PRUEBAS=OFF -DSALUD_WEB=ON -DCMAKE_BUILD_TYPE=Release $(CMAKE_OPTS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j$(JOBS)

# En 127.0.0.1; para un teléfono, `adb reverse tcp:$(PUERTO) tcp:$(PUERTO)` o WEB_HOST=0.0.0.0.
WEB_HOST ?= 127.0.0.1
web-serve: web
	node programas/web/servidor.mjs $(WEB)/sitio --puerto $(PUERTO) --host $(WEB_HOST)

# Pruebas en Chromium (playwright-core de npm con el chromium de Debian).
$(NAVEGADOR)/node_modules/.package-lock.json: $(NAVEGADOR)/package.json $(NAVEGADOR)/package-lock.json
	cd $(NAVEGADOR) && npm ci --no-audit --no-fund

navegador: web $(NAVEGADOR)/node_modules/.package-lock.json
	node --test --test-concurrency=1 $(NAVEGADOR)/*.test.mjs

# Cuánta CPU gasta la aplicación quieta: Chromium (lienzo por software) y el escritorio
# bajo Xvfb, 10 s por pantalla, junto a una página estática. Es una medida, no una prueba.
medir-reposo: build web $(NAVEGADOR)/node_modules/.package-lock.json
	@scripts/preparar.sh paquetes-medir.txt
	node $(NAVEGADOR)/medir_reposo.mjs

bench: build
	$(BUILD)/bench/bench_salud
	$(BUILD)/bench/bench_lista_copias

# Con TEXTO=200 (o 125, 150), las mismas pantallas con ese tamaño del texto, en
# $(BUILD)/capturas-200/.
TEXTO ?= 100
CAPTURAS := $(BUILD)/capturas$(if $(filter-out 100,$(TEXTO)),-$(TEXTO))
capturas: build
	rm -rf $(CAPTURAS) && mkdir -p $(CAPTURAS)
	$(BUILD)/capturas_salud $(CAPTURAS) --texto $(TEXTO) --medir
	@ls $(CAPTURAS)

# Da el formato de .clang-format a todo nuestro C++; scripts/comprobar_formato.sh lo comprueba.
formato:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) $(WEB) $(SAN)
