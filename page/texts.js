// What the page has to say when the game cannot say it itself.
const texts = {
    en: {
        graphics: 'This game needs WebGL 2, which this browser does not offer. Try a newer browser.',
        contextLost: 'The browser has taken the graphics away from the game. Reload to go on.',
        storage: 'The browser does not let the game save, so your progress will be lost when you leave.',
        download: 'The game could not be downloaded. Check your connection.',
        failed: 'Something went wrong, and the game has stopped.',
        running: 'The game is already running in another tab. Play on there, or close it and reload this one.',
        reload: 'Reload',
        playOn: 'Play anyway',
    },
    es: {
        graphics: 'Este juego necesita WebGL 2 y este navegador no lo ofrece. Prueba con uno más reciente.',
        contextLost: 'El navegador le ha quitado los gráficos al juego. Recarga para continuar.',
        storage: 'El navegador no permite guardar la partida: perderás tu progreso al salir.',
        download: 'No se pudo descargar el juego. Comprueba tu conexión.',
        failed: 'Algo ha salido mal y el juego se ha detenido.',
        running: 'El juego ya está abierto en otra pestaña. Sigue allí, o ciérrala y recarga esta.',
        reload: 'Recargar',
        playOn: 'Jugar igualmente',
    },
    ru: {
        graphics: 'Игре нужен WebGL 2, а этот браузер его не поддерживает. Попробуйте более новый браузер.',
        contextLost: 'Браузер отключил графику игры. Перезагрузите страницу, чтобы продолжить.',
        storage: 'Браузер не даёт игре сохраняться: после выхода прогресс будет потерян.',
        download: 'Не удалось загрузить игру. Проверьте подключение.',
        failed: 'Что-то пошло не так, и игра остановилась.',
        running: 'Игра уже открыта в другой вкладке. Играйте там или закройте её и перезагрузите эту.',
        reload: 'Перезагрузить',
        playOn: 'Всё равно играть',
    },
};
